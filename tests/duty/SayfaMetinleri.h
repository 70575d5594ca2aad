#pragma once
// The texts a layout printed under one field name, page after page, each
// with its lines joined by "|".

#include "platform/report/Document.h"
#include "tests/support/SayfaMetinleri.h"

#include <QStringList>

namespace dutytest {

using testsupport::metinler;

}  // namespace dutytest
