/*
 * Answers whether a boarding number is free in both files of a school year, the connection's own
 * and the other one. The other file is reached either through a connection opened here or through
 * a schema already attached to the caller's connection, and each look branches on which of the two
 * it has. Inside a write, a separately opened file must first be held through tut, or the look
 * throws.
 */
#include "students/NumaraKurali.h"

#include "core/VeriDosyalari.h"
#include "students/ArsivTasima.h"
#include "core/KayitPlani.h"

#include <QFileInfo>

namespace students {

namespace {

QString dosyaAdi(bool arsiv)
{
    return arsiv ? QStringLiteral("ARSIV.MDB") : QStringLiteral("KONAKLIK.MDB");
}

QString konaklikSorgusu(const QString& sema)
{
    return QStringLiteral("SELECT 1 FROM %1OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?")
        .arg(sema.isEmpty() ? QString() : sema + u'.');
}

// SELECT 1 never yields NULL for a row it finds, so a null scalar means that no row matched.
bool numaraVar(db::Database& d, const QString& sema, qint64 no)
{
    return !d.scalar(konaklikSorgusu(sema), {no}).isNull();
}

}  // namespace

template <class F>
auto NumaraKurali::digerde(F&& f) const
{
    try {
        return f();
    } catch (const core::DosyaHatasi&) {
        throw;
    } catch (const db::Error& e) {
        throw core::DosyaHatasi(e, digerDosyaAdi());
    }
}

NumaraKurali::NumaraKurali(db::Database& v, bool acikArsiv, const QString& yil) : v_(v), acikArsiv_(acikArsiv)
{
    // The flag picks the opposite file: with KONAKLIK.MDB open it is "A", which leads to
    // ARSIV.MDB.
    const QString bayrak = acikArsiv ? QString() : QStringLiteral("A");
    const QString yol = yil.trimmed().isEmpty() ? core::YilDbYolu(bayrak) : core::YilDbYolu(bayrak, yil.trimmed());
    if (!QFileInfo(yol).isFile()) return;
    diger_ = digerde([&] { return db::Database::open(yol); });
}

NumaraKurali::NumaraKurali(db::Database& v, bool acikArsiv, QString ekliAd, EkliDosya)
    : v_(v), acikArsiv_(acikArsiv), ad_(std::move(ekliAd))
{
}

NumaraKurali NumaraKurali::Ekli(db::Database& v, bool acikArsiv, const QString& ekliAd)
{
    return NumaraKurali(v, acikArsiv, ekliAd, EkliDosya{});
}

std::shared_ptr<void> NumaraKurali::tut()
{
    if (!diger_.isOpen()) return nullptr;
    std::shared_ptr<void> t = digerde([&] { return std::make_shared<db::Transaction>(diger_); });
    // Only a weak reference is kept, so the lock ends when the caller drops the answer, and
    // digerDosyada can then tell that it is gone.
    tutulan_ = t;
    return t;
}

QString NumaraKurali::digerDosyada(qint64 no)
{
    if (!ad_.isEmpty()) return numaraVar(v_, ad_, no) ? digerDosyadaMesaji() : QString();
    if (!diger_.isOpen()) return {};
    // Inside a write, only under the other file's lock: a look without it
    // would leave the number open to another copy until the commit.
    if (v_.inTransaction() && tutulan_.expired())
        throw db::Error(db::err::Generic, QStringLiteral("%1 yazım sırasında tutulmadan okunamaz.").arg(digerDosyaAdi()));
    return digerde([&] { return numaraVar(diger_, {}, no); }) ? digerDosyadaMesaji() : QString();
}

QString NumaraKurali::digerDosyadaMesaji() const
{
    return acikArsiv_ ? NormalArsivdeNumaraVarMesaji() : ArsivdeNumaraVarMesaji();
}

bool NumaraKurali::buDosyada(qint64 no)
{
    // A boarding row left behind without its general row holds the number
    // too: its placement and health data are someone's.
    return !v_.scalar(QStringLiteral("SELECT 1 FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?"), {no}).isNull()
           || !v_.scalar(QStringLiteral("SELECT 1 FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {no}).isNull();
}

// The search starts above `no`: for 41, with 42 in this file and 43 in the other, it answers 44.
qint64 NumaraKurali::sonrakiBos(qint64 no)
{
    qint64 n = no + 1;
    while (!bos(n)) ++n;
    return n;
}

int NumaraKurali::planaEkle(core::KayitPlani& plan, qint64 no, const QString& ad)
{
    const QString durum = QStringLiteral("başka bir yerden %1 dosyasına kaydedilmiş").arg(digerDosyaAdi());
    if (!ad_.isEmpty()) return plan.kosulEkle({ad, durum, konaklikSorgusu(ad_), {db::Value(no)}});
    if (!diger_.isOpen()) return -1;
    core::PlanKosulu k{ad, durum, {}, {}};
    // The plan's own connection is ignored because the number has to be looked up in the
    // separately opened file.
    k.denetim = [this, no](db::Database&) { return digerDosyada(no).isEmpty(); };
    // Without this hold, the condition above would throw inside the plan's transaction instead of
    // answering.
    plan.yazimlaTut([this] { return tut(); });
    return plan.kosulEkle(std::move(k));
}

QString NumaraKurali::DigerDosyaAdi(bool acikArsiv)
{
    return dosyaAdi(!acikArsiv);
}

}  // namespace students
