/*
 * Keeps the department and field lists of the student form in step with its school. A chosen
 * school name becomes a number in the school number box, and both lists are refilled from that
 * number, so the number has to be in place first. BolumAlanSec selects among entries that are
 * already there, so the lists must be filled before it is called.
 */
#include "students/OkulSecimi.h"

#include "core/MetinIslemleri.h"
#include "settings/Okullar.h"

namespace students {

namespace {

const QString kOkul = QStringLiteral("Cmb_Okul");
const QString kOkulNo = QStringLiteral("txtOgr_Okul_No");
const QString kBolum = QStringLiteral("w_ogr_bolumu");
const QString kAlan = QStringLiteral("w_ogr_alani");

// The school number the box holds; a box that does not hold one lists the
// departments of no school.
qint64 kutudakiOkul(const OgrenciKaydi& kayit)
{
    return core::SayiOku(kayit.metin(kOkulNo));
}

// An entry without a number of its own counts as number 0, and so a saved number 0 selects the
// empty first entry.
void numaraylaSec(KontrolDegeri& l, qint64 no)
{
    for (int i = 0; i < l.ogeler.size(); ++i) {
        const qint64 n = i < l.ogeNolari.size() ? l.ogeNolari.at(i) : 0;
        if (n == no) {
            l.sec(i);
            return;
        }
    }
}

}  // namespace

void OkulSec(db::Database& v, OgrenciKaydi& kayit)
{
    const QString ad = kayit.metin(kOkul).trimmed();
    db::Recordset rs = v.query(QStringLiteral("SELECT Okul_No FROM Okul WHERE Okul_Adi=?"), {ad});
    if (!rs.eof())
        kayit[kOkulNo].metin = rs.fields(0).asString().trimmed();
    BolumEkle(v, kayit);
    AlanEkle(v, kayit);
}

void BolumEkle(db::Database& v, OgrenciKaydi& kayit)
{
    KontrolDegeri& l = kayit[kBolum];
    l.listeyiBosalt();
    l.ogeEkle(QString(), 0);
    for (const settings::BolumSatiri& b : settings::BolumDeposu(v).bolumler(kutudakiOkul(kayit)))
        l.ogeEkle(b.ad, b.eskiNo);
    l.sec(0);
}

void AlanEkle(db::Database& v, OgrenciKaydi& kayit)
{
    KontrolDegeri& l = kayit[kAlan];
    l.listeyiBosalt();
    l.ogeEkle(QString(), 0);
    db::Recordset rs = v.query(
        QStringLiteral("SELECT LNGALANSIRA, TXTALANACIKLAMA FROM ALANLAR WHERE LNGOKULNO=? ORDER BY LNGALANSIRA"),
        {kutudakiOkul(kayit)});
    for (; !rs.eof(); rs.moveNext()) {
        // Rows without a name are passed over, so a list position can differ from the row position
        // and selection has to go by number.
        const QString ad = core::Metin(rs.fields(1).value());
        if (!ad.isEmpty())
            l.ogeEkle(ad, rs.fields(0).asInt());
    }
    l.sec(0);
}

void BolumAlanSec(OgrenciKaydi& kayit)
{
    numaraylaSec(kayit[kBolum], kayit.kayitliBolumNo);
    numaraylaSec(kayit[kAlan], kayit.kayitliAlanNo);
}

}  // namespace students
