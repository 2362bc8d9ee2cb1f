#pragma once
// The text layer: code page 850, the xBase text functions, pictures, character tools,
// dates, money and lists of animal groups.
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/date.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/money.hpp"
#include "platform/text/picture.hpp"
#include "platform/text/value.hpp"
#include "platform/text/xbase.hpp"
