#pragma once
// The boxes every screen shows around a save through core::KayitPlani: the
// question about fields another copy changed since the load, and the
// sentence of a save refused because another copy holds the file. The save
// plan and the store classes only take an asker (core::DegisiklikSorucu);
// the screen hands them this one.
//
//   const core::KayitSonucu s = plan.kaydet(v, common::SoruKutusu(this));

#include "core/KayitBildirimi.h"
#include "core/KayitPlani.h"

#include <QList>
#include <QString>
#include <functional>

class QObject;

namespace db { class Error; }

namespace common {

// The question itself ("Kayıt Değişmiş", "Hayır" preselected): true when the
// clerk answers "Evet" (write the screen's values over the stored ones).
bool DegisenAlanlarUzerineYazilsinmi(const QList<core::DegisenAlan>& alanlar, QObject* sahip = nullptr);

// The screen's asker: the question above, owned by `sahip`.
core::DegisiklikSorucu SoruKutusu(QObject* sahip = nullptr);

// Shows core::MesgulMesaji (one box, "Tamam" only) when `hata` is a save
// refused because another copy holds the file, and answers whether it did;
// the screen then keeps what the clerk typed, still marked changed. Other
// errors are the caller's to report.
bool MesgulseSoyle(const db::Error& hata, const QString& dosya, QObject* sahip = nullptr);

// Shows what a store's save has to tell (core::KayitBildirimi: its text in
// its style and title, owned by `sahip`; nothing when it has no text) and
// answers whether the save went through. A refusal first ends the hourglass.
bool Bildir(const core::KayitBildirimi& bildirim, QObject* sahip = nullptr);

// Runs a screen's save as core::KomutCalistir runs a command, except that a
// save refused because `dosya` is busy says so with MesgulseSoyle instead of
// the error box. True when the save ran to its end.
bool KayitCalistir(const QString& etiket, const QString& dosya, const std::function<void()>& kaydet,
                   QObject* sahip = nullptr);

}  // namespace common
