#include "eregister/data/KurumBilgileri.h"

#include "settings/Takvim.h"

#include <QStringList>

namespace eregister {

KurumEtiketi KurumEtiketiniAyir(const QString& etiket)
{
    const QStringList parcalar = etiket.split(u'/');
    if (parcalar.size() < 3) return {};
    const QString okul = parcalar.at(2);
    const qsizetype parantez = okul.indexOf(u'(');
    return {parcalar.at(0).trimmed(), parcalar.at(1).trimmed(),
            (parantez < 0 ? okul : okul.left(parantez)).trimmed()};
}

QString SomestirDegeri(const QString& seciliSecenekMetni, const QString& yil)
{
    const bool ikinci = seciliSecenekMetni.contains(QStringLiteral("II.Dönem"));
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

}  // namespace eregister
