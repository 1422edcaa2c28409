#pragma once

// Makes Qt show the reader's own widgets to assistive technology as the reader means them: the
// text view, the link labels, the toolbar and the pane splitter. Run once at start-up, before any
// widget exists: Qt keeps the interface it first made for a widget, and a widget may ask for one
// while it is still being made.
void installAccessibilityFactories();
