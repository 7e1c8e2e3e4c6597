#pragma once

#include "chaser/ScanResults.h"
#include "forms/GroupsForm.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "platform/qt/Application.h"

namespace quorel {

struct TWindows {
    TForm1& main;
    TForm2& listing;
    TGroupsForm& groups;
};

// Makes the windows over `results`, which must outlive them, and wires them to each
// other: the one place that knows what each asks of the other.
TWindows CreateWindows(TApplication& application, TScanResults& results);

}  // namespace quorel
