/*
 * Writes home-leave marks into students' morning and afternoon attendance strings, or takes them
 * out, for a range of days. EvciIsle checks every range before it loads anything, edits the loaded
 * strings through SiralaraIsle, saves them together and then builds the summary and the message.
 * Dates are turned into slots of the school year, where slot 0 means a day outside it. Codes other
 * than the home-leave marks are never overwritten; days on which they stood in the way are
 * reported.
 */
#include "leave/EvciIsaretleri.h"

#include "attendance/DevamDeposu.h"
#include "core/Hata.h"
#include "core/Tarih.h"
#include "platform/db/Database.h"
#include "platform/sys/Prompter.h"

#include <QHash>
#include <QSet>

namespace leave {

namespace {

using attendance::GunDizisi;

// The match is exact: a code with a space or further letters counts as a foreign one and is kept.
bool EvciKodu(const QString& kod) { return kod == QLatin1String("e") || kod == QLatin1String("E"); }

// A mark may go into a blank half or replace an earlier home-leave mark.
bool Yazilabilir(const QString& kod) { return kod.isEmpty() || EvciKodu(kod); }

// Writes `isaret` into one half when allowed; true when another code was kept
// in a half that was to carry a mark.
bool YariyaYaz(GunDizisi& d, int sira, const QString& isaret, bool& degisti)
{
    const QString eski = d.kod(sira);
    // With a foreign code in the half, an "e" to be written gives true, while a blank gives false
    // because no mark was lost.
    if (!Yazilabilir(eski))
        return !isaret.trimmed().isEmpty();
    // An equal code is left alone, so repeating a run doesn't count as a change. A blank mark over
    // an old "e" does differ and erases it.
    if (eski != isaret.trimmed()) {
        d.yaz(sira, isaret);
        degisti = true;
    }
    return false;
}

// Foreign codes stay as they are and, unlike when marking, are not reported.
void YaridanSil(GunDizisi& d, int sira, bool& degisti)
{
    if (EvciKodu(d.kod(sira))) {
        d.yaz(sira, QString());
        degisti = true;
    }
}

// The slot of each day ilk..son in the year's strings, in order (0: a day
// outside the school year); none when ilk > son.
QList<int> GunSiralari(const QDate& ilk, const QDate& son, const QString& ogretimYili)
{
    QList<int> siralar;
    if (!ilk.isValid() || !son.isValid() || ilk > son)
        return siralar;
    // Both ends count: Friday to Sunday is 2 days apart and gives 3 slots.
    siralar.reserve(ilk.daysTo(son) + 1);
    // Days outside the year keep their place as 0, so that index k remains the k-th day of the
    // range.
    for (QDate gun = ilk; gun <= son; gun = gun.addDays(1))
        siralar.append(core::OkulYiliGunSirasi(gun, ogretimYili));
    return siralar;
}

// A run's students mostly share one weekend: its days' slots are reckoned
// once, not once a student.
class AralikSiralari {
public:
    explicit AralikSiralari(const QString& ogretimYili) : yil_(ogretimYili) {}
    const QList<int>& siralar(const QDate& ilk, const QDate& son)
    {
        // Only the last range is remembered. The returned reference shows the new days once
        // another range is asked for, so it should be used before the next call.
        if (!hazir_ || ilk != ilk_ || son != son_) {
            siralar_ = GunSiralari(ilk, son, yil_);
            ilk_ = ilk;
            son_ = son;
            hazir_ = true;
        }
        return siralar_;
    }

private:
    // Held by reference: the caller's string must live as long as this object.
    const QString& yil_;
    bool hazir_ = false;
    QDate ilk_, son_;
    QList<int> siralar_;
};

EvciGunSonucu SiralaraIsle(GunDizisi& sabah, GunDizisi& oglen, const QList<int>& siralar, bool cikti, bool tamGun)
{
    EvciGunSonucu sonuc;
    for (qsizetype k = 0; k < siralar.size(); ++k) {
        const int sira = siralar.at(k);
        if (sira == 0)
            continue;
        // Clearing treats both halves of each day alike; tamGun plays no part.
        if (!cikti) {
            YaridanSil(sabah, sira, sonuc.degisti);
            YaridanSil(oglen, sira, sonuc.degisti);
            continue;
        }
        // Tested by position in the range, so if the first day lies outside the year, the next one
        // is still not taken for the departure day.
        const bool ilkGun = k == 0;     // the day of departure
        QString s, o;
        // For Friday to Sunday, full-day marking writes "e", "E", "E" in the mornings and blanks
        // the afternoons. Half-day marking leaves Friday morning blank, writes "e" on Friday
        // afternoon, and "e" in both halves of Saturday and Sunday. Going from one kind to the
        // other thus also removes the old marks.
        if (tamGun) {
            s = ilkGun ? QStringLiteral("e") : QStringLiteral("E");
        } else {
            s = ilkGun ? QString() : QStringLiteral("e");
            o = QStringLiteral("e");
        }
        // Both halves are written before the results are combined; calling them inside the ||
        // would skip the afternoon whenever the morning was kept.
        const bool sabahKorundu = YariyaYaz(sabah, sira, s, sonuc.degisti);
        const bool oglenKorundu = YariyaYaz(oglen, sira, o, sonuc.degisti);
        // A day counts once, even if both of its halves were kept.
        if (sabahKorundu || oglenKorundu)
            ++sonuc.korunanGun;
    }
    return sonuc;
}

}  // namespace

EvciGunSonucu EvciDevamsizlikIsle(GunDizisi& sabah, GunDizisi& oglen, const QDate& ilk, const QDate& son, bool cikti,
                                  bool tamGun, const QString& ogretimYili)
{
    return SiralaraIsle(sabah, oglen, GunSiralari(ilk, son, ogretimYili), cikti, tamGun);
}

QString EvciAraligiHatasi(const QDate& ilk, const QDate& son, const QString& ogretimYili)
{
    // An empty or reversed range is no error here: it yields no slots, so nothing is written for
    // it.
    if (!ilk.isValid() || !son.isValid() || ilk > son)
        return QString();
    // Testing the two ends is enough, since the days between them then lie in the same year.
    if (core::OkulYiliGunSirasi(ilk, ogretimYili) != 0 && core::OkulYiliGunSirasi(son, ogretimYili) != 0)
        return QString();
    return QStringLiteral("%1 - %2 tarihleri %3 öğretim yılının (1 Eylül - 31 Ağustos) dışına taşıyor.\n"
                          "Evci bilgileri devamsızlıklara işlenmedi.")
        .arg(core::TarihMetni(ilk), core::TarihMetni(son), ogretimYili);
}

QString EvciIsleOzeti(int isaretlenen, int kaldirilan, int ayni)
{
    // With no change at all a single sentence is given; otherwise each count above zero gets its
    // own line, so 3, 0 and 2 give two lines.
    if (isaretlenen == 0 && kaldirilan == 0)
        return QStringLiteral("Seçilen %1 öğrencinin devamsızlık bilgileri bu tarihler için zaten böyle işli; "
                              "hiçbir öğrencinin devamsızlık bilgisi değiştirilmedi.")
            .arg(ayni);
    QStringList satirlar;
    if (isaretlenen > 0)
        satirlar << QStringLiteral("%1 öğrencinin devamsızlık bilgilerine evci işlendi.").arg(isaretlenen);
    if (kaldirilan > 0)
        satirlar << QStringLiteral("Evci çıkmayan %1 öğrencinin devamsızlık bilgilerinden evci kaldırıldı.")
                        .arg(kaldirilan);
    if (ayni > 0)
        satirlar << QStringLiteral("%1 öğrencinin devamsızlık bilgileri zaten böyle işliydi.").arg(ayni);
    return satirlar.join(u'\n');
}

QString KorunanlarMesaji(const QList<qint64>& korunanlar)
{
    QStringList numaralar;
    for (const qint64 no : korunanlar)
        numaralar << QString::number(no);
    return QStringLiteral("Aşağıdaki öğrencilerin bazı günlerinde başka bir devamsızlık kodu olduğundan "
                          "o günlerin kodu korundu, evci işlenmedi:\n\nKonaklık No: %1")
        .arg(numaralar.join(QStringLiteral(", ")));
}

EvciIsleSonucu EvciIsle(db::Database dosya, const QString& dugum, const QList<EvciIslemi>& islemler, bool tamGun,
                        const QString& ogretimYili, const core::DegisiklikSorucu& sor)
{
    EvciIsleSonucu sonuc;
    // Stays false until the save has succeeded, so that no early return can pass for a saved run.
    sonuc.kaydedildi = false;
    QList<qint64> numaralar;
    const EvciIslemi* sinanan = nullptr;    // the last range found inside the year
    for (const EvciIslemi& i : islemler) {
        if (i.no <= 0)
            continue;
        // Neighbouring students with the same range skip the check. The pointer refers into
        // islemler, which isn't changed during the loop.
        if (sinanan && sinanan->ilk == i.ilk && sinanan->son == i.son) {
            numaralar << i.no;
            continue;
        }
        sinanan = &i;
        const QString hata = EvciAraligiHatasi(i.ilk, i.son, ogretimYili);
        if (!hata.isEmpty()) {
            // Only the base part is assigned. One bad range refuses the whole run, before the
            // store is opened.
            static_cast<core::KayitBildirimi&>(sonuc) =
                core::KayitBildirimi::Kaydedilmedi(QStringLiteral("%1 numaralı öğrenci: %2").arg(i.no).arg(hata));
            return sonuc;
        }
        numaralar << i.no;
    }

    attendance::DevamDeposu depo(std::move(dosya), dugum);
    depo.yukle(numaralar, attendance::DevamDeposu::Duzenlenen::Ikisi);
    QSet<qint64> korunan;
    AralikSiralari aralik(ogretimYili);
    for (const EvciIslemi& i : islemler) {
        if (i.no <= 0)
            continue;
        GunDizisi* sabah = depo.dizi(i.no, attendance::DevamDeposu::Dizi::Sabah);
        GunDizisi* oglen = depo.dizi(i.no, attendance::DevamDeposu::Dizi::Oglen);
        const EvciGunSonucu g = SiralaraIsle(*sabah, *oglen, aralik.siralar(i.ilk, i.son), i.cikti, tamGun);
        // The set keeps a student with several ranges from being listed twice; the list keeps the
        // order of the run.
        if (g.korunanGun > 0 && !korunan.contains(i.no)) {
            korunan.insert(i.no);
            sonuc.korunanlar << i.no;
        }
    }
    // Each student once, as the run left his copies: changed or not, and
    // whether his range was marked or cleared (a student's last range decides).
    QList<qint64> sira;
    // insert replaces an earlier value, which is how the last range decides, while sira keeps the
    // order of first appearance.
    QHash<qint64, bool> cikti;
    for (const EvciIslemi& i : islemler) {
        if (i.no <= 0)
            continue;
        if (!cikti.contains(i.no))
            sira << i.no;
        cikti.insert(i.no, i.cikti);
    }
    // Taken before the save, so the counts rest on the edits of this run. Students without a row
    // in the store are left out.
    QHash<qint64, bool> degisen;
    for (const qint64 no : sira)
        if (const attendance::DevamDeposu::Satir* s = depo.satir(no))
            degisen.insert(no, s->degisti());
    const core::KayitBildirimi kayit = depo.kaydet(sor);
    if (!kayit.kaydedildi) {
        static_cast<core::KayitBildirimi&>(sonuc) = kayit;
        // Nothing was stored, so a list of kept codes would describe marks that don't exist.
        sonuc.korunanlar.clear();
        return sonuc;
    }
    // The students the store passed over (another copy archived or deleted
    // them meanwhile) are named by it and counted with nobody.
    const QSet<qint64> gidenler(depo.gidenler().cbegin(), depo.gidenler().cend());
    int isaretlenen = 0, kaldirilan = 0, ayni = 0;
    for (const qint64 no : sira) {
        if (!degisen.contains(no) || gidenler.contains(no))
            continue;
        // Unchanged comes first: a student whose marks were already right counts as such, whether
        // he was to be marked or cleared.
        if (!degisen.value(no))
            ++ayni;
        else if (cikti.value(no))
            ++isaretlenen;
        else
            ++kaldirilan;
    }
    sonuc.ozet = EvciIsleOzeti(isaretlenen, kaldirilan, ayni);
    // The store's note on what it passed over, then the kept codes.
    QStringList metin;
    // Either part may be absent; the joined text is then shorter or empty, and the run still
    // counts as saved.
    if (!kayit.metin.isEmpty()) metin << kayit.metin;
    if (!sonuc.korunanlar.isEmpty()) metin << KorunanlarMesaji(sonuc.korunanlar);
    static_cast<core::KayitBildirimi&>(sonuc) = core::KayitBildirimi::Kaydedildi(metin.join(QStringLiteral("\n\n")));
    return sonuc;
}

EvciIsleSonucu EvciIsaretle(db::Database dosya, const QString& dugum, const QList<qint64>& numaralar,
                            const QDate& ilk, const QDate& son, bool tamGun, const QString& ogretimYili,
                            const core::DegisiklikSorucu& sor)
{
    QList<EvciIslemi> islemler;
    // Every entry carries the same range and is to be marked, so EvciIsle checks the dates only
    // once. Removing marks needs EvciIsle itself, with cikti false.
    for (const qint64 no : numaralar)
        islemler << EvciIslemi{no, ilk, son, true};
    return EvciIsle(std::move(dosya), dugum, islemler, tamGun, ogretimYili, sor);
}

}  // namespace leave
