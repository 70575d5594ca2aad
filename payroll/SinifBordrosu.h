#pragma once
// The class payroll's own filter: the condition a chosen class adds to the
// aid payroll's list, and the check of a class typed into its list.

#include "documents/BelgeListesi.h"

#include <QString>
#include <QStringList>

namespace payroll {

// " AND Ogr_Sinif=?" with the trimmed class; nothing for an empty text
// (every class).
documents::ListeKosulu SinifKosulu(const QString& sinif);
// The message for a typed class that is none of the listed classes
// (compared trimmed, in Turkish case), naming the list by its caption;
// empty when the class exists or the text is empty.
QString SinifHatasi(const QString& sinif, const QStringList& siniflar, const QString& listeAdi);

}  // namespace payroll
