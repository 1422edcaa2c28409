#pragma once

#include "support/textbuffer.h"

#include <QByteArrayView>

// A book's bytes as the text model and the view take them.
TextBuffer bufferOf(QByteArrayView bytes);
