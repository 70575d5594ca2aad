#include "students/NumaraKurali.h"

#include "core/VeriDosyalari.h"
#include "students/ArsivTasima.h"

#include <QFileInfo>

namespace students {

namespace {

const QString kDiger = QStringLiteral("numarakurali");

QString dosyaAdi(bool arsiv)
{
    return arsiv ? QStringLiteral("ARSIV.MDB") : QStringLiteral("KONAKLIK.MDB");
}

QString konaklikSorgusu(const QString& sema)
{
    return QStringLiteral("SELECT 1 FROM %1.OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?").arg(sema);
}

}  // namespace

NumaraKurali::NumaraKurali(db::Database& v, bool acikArsiv, const QString& yil) : v_(v), acikArsiv_(acikArsiv)
{
    const QString bayrak = acikArsiv ? QString() : QStringLiteral("A");
    const QString yol = yil.trimmed().isEmpty() ? core::YilDbYolu(bayrak) : core::YilDbYolu(bayrak, yil.trimmed());
    if (!QFileInfo(yol).isFile()) return;
    v_.attach(yol, kDiger);
    ad_ = kDiger;
    sahip_ = true;
}

NumaraKurali::NumaraKurali(db::Database& v, bool acikArsiv, QString ekliAd, EkliDosya)
    : v_(v), acikArsiv_(acikArsiv), ad_(std::move(ekliAd))
{
}

NumaraKurali NumaraKurali::Ekli(db::Database& v, bool acikArsiv, const QString& ekliAd)
{
    return NumaraKurali(v, acikArsiv, ekliAd, EkliDosya{});
}

NumaraKurali::~NumaraKurali()
{
    if (!sahip_) return;
    try {
        v_.detach(ad_);
    } catch (const db::Error& e) {
        qWarning("%s ayrılamadı: %s", qUtf8Printable(digerDosyaAdi()), qUtf8Printable(e.description()));
    }
}

QString NumaraKurali::digerDosyada(qint64 no)
{
    if (ad_.isEmpty() || v_.scalar(konaklikSorgusu(ad_), {no}).isNull()) return {};
    return digerDosyadaMesaji();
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

qint64 NumaraKurali::sonrakiBos(qint64 no)
{
    qint64 n = no + 1;
    while (!bos(n)) ++n;
    return n;
}

std::optional<core::PlanKosulu> NumaraKurali::kosul(qint64 no, const QString& ad) const
{
    if (ad_.isEmpty()) return std::nullopt;
    return core::PlanKosulu{ad, QStringLiteral("başka bir yerden %1 dosyasına kaydedilmiş").arg(digerDosyaAdi()),
                            konaklikSorgusu(ad_), {db::Value(no)}};
}

QString NumaraKurali::DigerDosyaAdi(bool acikArsiv)
{
    return dosyaAdi(!acikArsiv);
}

}  // namespace students
