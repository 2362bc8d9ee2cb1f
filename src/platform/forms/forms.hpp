#pragma once
// Input fields and the read, input forms, pick lists and the table browser.
#include "platform/forms/achoice.hpp"
#include "platform/forms/checks.hpp"
#include "platform/forms/browser.hpp"
#include "platform/forms/dbedit.hpp"
#include "platform/forms/field.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/read.hpp"
