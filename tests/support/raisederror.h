#pragma once

#include "support/readererror.h"

#include <QString>
#include <functional>

// The message of the ReaderError an operation raises, or an empty text when it raises none.
inline QString errorOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const ReaderError& error) {
        return error.message();
    }
    return {};
}
