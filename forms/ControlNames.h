#pragma once

#include "statistic/Continent.h"

#include <QString>

namespace quorel {

// The names of the per-continent controls, the same in the main and the listing window
// (the Groups window names its controls for what they are): the handlers find the
// controls by these names, so they are made, found and tested through these alone.

// The label with the continent's code (main window) or name (listing window): "Label1" ...
inline QString ContinentLabelName(TContinent c)
{
    return QStringLiteral("Label%1").arg(ContinentNumber(c));
}

// The label with the continent's count: "Label9" ...
inline QString CountLabelName(TContinent c)
{
    return QStringLiteral("Label%1").arg(ContinentNumber(c) + 8);
}

// The listing window's list of the continent's references: "ListBox1" ...
inline QString ListName(TContinent c)
{
    return QStringLiteral("ListBox%1").arg(ContinentNumber(c));
}

}  // namespace quorel
