/*
 * Turns the texts of the institution page into rows of sabitbilgiler. The small functions only
 * compute values: the label's parts, the term mark, the calendar string and the term dates.
 * SabitBilgileriYaz brings them together, finding each year's row by school code "1" and the year,
 * and adding it when there is none.
 */
#include "eregister/data/KurumBilgileri.h"

#include "core/SemaYardimcilari.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "settings/Takvim.h"

#include <QStringList>

namespace eregister {

KurumEtiketi KurumEtiketiniAyir(const QString& etiket)
{
    const QStringList parcalar = etiket.split(u'/');
    if (parcalar.size() < 3) return {};
    const QString okul = parcalar.at(2);
    const qsizetype parantez = okul.indexOf(u'(');
    // Parts after the third are ignored, and the school name ends at its first parenthesis: "A / B
    // / C OKULU (123)" gives "A", "B" and "C OKULU".
    return {parcalar.at(0).trimmed(), parcalar.at(1).trimmed(),
            (parantez < 0 ? okul : okul.left(parantez)).trimmed()};
}

QString SomestirDegeri(const QString& seciliSecenekMetni, const QString& yil)
{
    const bool ikinci = seciliSecenekMetni.contains(QStringLiteral("II.Dönem"));
    // Only the selected year can get "1": with "2023-2024 II.Dönem" selected, 2023-2024 gets "2",
    // and so does each other year.
    return (!ikinci && seciliSecenekMetni.startsWith(yil)) ? QStringLiteral("1") : QStringLiteral("2");
}

QString OkulTakvimi(const QString& dersYili)
{
    // The main program's calendar build gives the weekend and no-date marks;
    // its rows 1..10 are September to June.
    settings::TakvimIzgarasi izgara;
    izgara.TakvimOlustur(dersYili);
    QString takvim;
    takvim.reserve(310);
    for (int ay = 1; ay <= 10; ++ay) {
        for (int sutun = settings::TakvimIzgarasi::kIlkGunSutunu; sutun <= settings::TakvimIzgarasi::kSonGunSutunu;
             ++sutun) {
            const QString kod = izgara.hucre(ay, sutun).metin;
            // An empty cell must still add one character, or every later day would move by a slot.
            // With 31 slots a month, 1 October is at index 31 and 1 November at index 62.
            takvim += kod.isEmpty() ? QChar(u' ') : kod.at(0);
        }
    }
    return takvim;
}

DonemTarihleri DonemTarihleriniKur(const QString& dersYili)
{
    const QString ilk = dersYili.left(4), ikinci = dersYili.right(4);
    return {ilk + QStringLiteral("0920"), ikinci + QStringLiteral("0128"), ikinci + QStringLiteral("0214"),
            ikinci + QStringLiteral("0617")};
}

QStringList SabitBilgileriYaz(db::Database& startup, const KurumEtiketi& etiket,
                              const QList<YilSecenegi>& secenekler, const QString& seciliSecenekMetni)
{
    QStringList yazilan;
    if (!core::TabloAlaniVarmi(startup, QStringLiteral("sabitbilgiler"), QStringLiteral("SB_DERS_YILI")) ||
        !core::TabloAlaniVarmi(startup, QStringLiteral("sabitbilgiler"), QStringLiteral("SB_Okul_Kodu")))
        return yazilan;
    db::Transaction islem(startup);
    QString onceki;
    for (const YilSecenegi& s : secenekler) {
        const QString yil = s.metin.left(9);
        if (yil == onceki) continue;
        // Remembered before the check, so a repeated text that is no school year is skipped as
        // well. Only neighbours are compared: a year that comes back after another one is written
        // and listed again.
        onceki = yil;
        if (!DersYiliGecerli(yil)) continue;
        db::Recordset rs = startup.openRecordset(
            QStringLiteral("SELECT * FROM sabitbilgiler WHERE SB_Okul_Kodu='1' AND SB_DERS_YILI=?"), {yil});
        if (rs.eof()) {
            const DonemTarihleri d = DonemTarihleriniKur(yil);
            rs.addNew();
            rs.fields(QStringLiteral("SB_Okul_Kodu")) = QStringLiteral("1");
            rs.fields(QStringLiteral("SB_DERS_YILI")) = yil;
            rs.fields(QStringLiteral("SB_Mufredat")) = QStringLiteral("2");
            rs.fields(QStringLiteral("SB_Donem1_BasTarih")) = d.donem1Bas;
            rs.fields(QStringLiteral("SB_Donem1_BitTarih")) = d.donem1Bit;
            rs.fields(QStringLiteral("SB_Donem2_BasTarih")) = d.donem2Bas;
            rs.fields(QStringLiteral("SB_Donem2_BitTarih")) = d.donem2Bit;
            rs.fields(QStringLiteral("SB_Takvim")) = OkulTakvimi(yil);
        } else {
            // A stored row keeps its curriculum, term dates and calendar, so days the school has
            // marked are not lost; only the four fields below are refreshed.
            rs.edit();
        }
        rs.fields(QStringLiteral("SB_OKUL_ADI")) = etiket.okulAdi;
        rs.fields(QStringLiteral("SB_IlAdi")) = etiket.il;
        rs.fields(QStringLiteral("SB_IlceAdi")) = etiket.ilce;
        rs.fields(QStringLiteral("SB_Somestir")) = SomestirDegeri(seciliSecenekMetni, yil);
        rs.update();
        yazilan << yil;
    }
    islem.commit();
    return yazilan;
}

}  // namespace eregister
