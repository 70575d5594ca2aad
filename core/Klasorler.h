#pragma once
// Year folders of the institution.
// (File tests, folder creation, copying and path parts: platform/sys/FileOps.h;
// this computer's name and the documents folder: platform/sys/SystemInfo.h.)

#include <QString>
#include <QStringList>

namespace core {

// A year folder name: 9 characters whose first four read as a year >= 1990.
bool YilKlasorAdimi(const QString& ad);

// The school years for which the current institution has a year folder,
// oldest first by code order. Element 0 is "" (not a year), the years follow
// from 1; returns their number. With none, the list is left as it was.
int YilKlasorleriListele(QStringList& yillar);

}  // namespace core
