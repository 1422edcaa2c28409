#pragma once

#include <QFlags>

// The choices of the print dialog's check boxes. They live for the run: each confirmed dialog
// replaces them, and the next dialog starts from them.
enum class PrintOption {
    WrapLines = 0x01,      // lines wider than the page continue on the next printed line
    InColor = 0x02,        // the view's own colours instead of black on the window colour
    PrintSelection = 0x04, // the selection only
    Header = 0x08,         // document name and page number at the top of every page
    LineNumbers = 0x10,    // each line's number at its left
    SyntaxPrint = 0x20,    // syntax colouring; a book has none, so it changes nothing
    ShowProgress = 0x40,   // the progress window while printing
};
Q_DECLARE_FLAGS(PrintOptions, PrintOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(PrintOptions)
