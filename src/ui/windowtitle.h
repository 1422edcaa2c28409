#pragma once

#include <QString>

class QWidget;

// The main window's title, which on X11 is also the taskbar's label: "Brindlow E-Reader" while no
// book is open and for a book whose entry has an empty caption, "<book title> — Brindlow
// E-Reader" once one is open. Ending with the application title, it names the reader throughout.
QString mainWindowTitle(const QString& bookTitle);

// Shows the book's title in the main window's title; the window's accessible name, which screen
// readers announce, follows the title.
void showBookTitle(QWidget& window, const QString& bookTitle);
