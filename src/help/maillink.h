#pragma once

#include "systemdescription.h"

#include <QString>
#include <QUrl>

// The about box's e-mail link: "mailto:" address "?Subject=" subject "&Body=" a body that names
// the system and the processor's clock, then "&CC=&BCC=", so that a report says where the reader
// ran. The characters go in as they are; only those that a URL cannot carry (blanks, "%", "#") are
// percent-encoded, so decoding the URL gives that text back.
QUrl mailUrl(const QString& address, const QString& subject, const SystemDescription& system);
