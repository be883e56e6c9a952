#include "link/wire/LinkTrace.h"

Q_LOGGING_CATEGORY(linkTrace, "lumetra.link", QtInfoMsg)
