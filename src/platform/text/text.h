#pragma once
// The string, number and date rules every screen shares. Include this one header.
#include "platform/text/collation.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"
