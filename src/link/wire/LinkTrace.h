#pragma once

/// Traces for developers of the link to the card; QT_LOGGING_RULES="lumetra.link.debug=true" shows them.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(linkTrace)
