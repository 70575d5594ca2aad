#include "attendance/ToplamDevamsizlik.h"

#include "attendance/DevamDefteriSayimi.h"
#include "attendance/GunDizisi.h"
#include "core/Tarih.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace attendance {

namespace {

// List column of each kind, in the order of the counters.
constexpr std::array<int, 10> kKolonlar = {6, 7, 8, 9, 10, 11, 12, 13, 14, 17};

// Counter of a code letter (upper case 1, lower case 0.5); -1 for a letter
// this list does not count.
int Tur(QChar c, double& deger)
{
    static const QString kBuyuk = QStringLiteral("DRİGNCSFME");
    static const QString kKucuk = QStringLiteral("drigncsfme");
    int i = kBuyuk.indexOf(c);
    if (i >= 0) {
        deger = 1;
        return i;
    }
    i = kKucuk.indexOf(c);
    if (i >= 0) {
        deger = 0.5;
        return i;
    }
    return -1;
}

int GunSirasiOku(const QString& kutu)
{
    return core::GunSirasi(kutu.mid(3, 2).toInt(), kutu.left(2).toInt());
}

}  // namespace

namespace {

// Description of a one-letter code. A switch, not a hash keyed by text: the
// count asks once per counted day (some 190,000 times for a school of 500),
// and hashing a one-letter string with the process's random hash seed costs
// a hundred times what this does on some processors.
const QString& Aciklama(QChar kod)
{
    static const QString kBos;
    static const std::array<QString, 20> k = {
        QStringLiteral("Tam Gün Devamsız"), QStringLiteral("Yarım Gün Devamsız"), QStringLiteral("Tam Gün İzinli"),
        QStringLiteral("Yarım Gün İzinli"), QStringLiteral("Tam Gün Raporlu"),    QStringLiteral("Yarım Gün Raporlu"),
        QStringLiteral("Geç"),              QStringLiteral("Sabahtan Geç"),       QStringLiteral("Tam Gün Nöbetçi"),
        QStringLiteral("Yarım Gün Nöbetçi"), QStringLiteral("Tam Gün Cezalı"),    QStringLiteral("Yarım Gün Cezalı"),
        QStringLiteral("Tam Gün Sevkli"),   QStringLiteral("Yarım Gün Sevkli"),   QStringLiteral("Tam Gün Faaliyet"),
        QStringLiteral("Yarım Gün Faaliyet"), QStringLiteral("Tam Gün Mazeret"),  QStringLiteral("Yarım Gün Mazeret"),
    };
    switch (kod.unicode()) {
    case u'D': return k[0];
    case u'd': case u'Y': case u'y': return k[1];
    case u'İ': return k[2];
    case u'i': return k[3];
    case u'R': return k[4];
    case u'r': return k[5];
    case u'G': return k[6];
    case u'g': return k[7];
    case u'N': return k[8];
    case u'n': return k[9];
    case u'C': return k[10];
    case u'c': return k[11];
    case u'S': return k[12];
    case u's': return k[13];
    case u'F': return k[14];
    case u'f': return k[15];
    case u'M': return k[16];
    case u'm': return k[17];
    default: return kBos;
    }
}

}  // namespace

QString DevamKoduAciklamasi(const QString& kod)
{
    const QString k = kod.trimmed();
    return k.size() == 1 ? Aciklama(k.at(0)) : QString();
}

GunAyYil SiradanGunAyYil(int sira, const QString& ogretimYili)
{
    if (sira < 1 || sira > core::kGunSayisi)
        return {};
    const int okulAyi = (sira - 1) / 31 + 1;
    const int ay = okulAyi <= 4 ? okulAyi + 8 : okulAyi - 4;
    const int gun = (sira - 1) % 31 + 1;
    const QString yil = okulAyi <= 4 ? ogretimYili.left(4) : ogretimYili.right(4);
    return {QStringLiteral("%1").arg(gun, 2, 10, QChar(u'0')), QStringLiteral("%1").arg(ay, 2, 10, QChar(u'0')), yil};
}

TarihHatasi DonemKutusunuDenetle(const QString& kutu, const QString& ogretimYili)
{
    if (kutu == kBosTarih || kutu.trimmed().isEmpty())
        return {};
    if (!core::TarihKontrol(kutu))
        return {QStringLiteral("Tarihi yanlış girdiniz. Lütfen geçerli bir tarih giriniz."),
                QStringLiteral("Yanlış Tarih"), true};
    const QString y1 = ogretimYili.left(4), y2 = ogretimYili.right(4);
    const QString yil = kutu.right(4);
    const int ay = kutu.mid(3, 2).toInt();
    if (yil != y1 && yil != y2)
        return {QStringLiteral("Eğitim Yilı ile Listenin Alınacağı Yıl Aynı Değil"), {}, false};
    if ((yil == y1 && ay <= 8) || (yil == y2 && ay > 8))
        return {QStringLiteral("Listenin Alınacağı Ayı Eylül %1 ile Ağustos %2 Ayları Arasında Seçiniz ..").arg(y1, y2), {}, false};
    return {};
}

GunAraligiSonucu DonemAraligi(const QString& baslangic, const QString& bitis, const QString& ogretimYili)
{
    GunAraligiSonucu s;
    for (const QString* kutu : {&baslangic, &bitis}) {
        s.hata = DonemKutusunuDenetle(*kutu, ogretimYili);
        if (!s.hata.bos())
            return s;
    }
    if (baslangic != kBosTarih && !baslangic.trimmed().isEmpty())
        s.ilk = GunSirasiOku(baslangic);
    if (bitis != kBosTarih && !bitis.trimmed().isEmpty())
        s.son = GunSirasiOku(bitis);
    if (s.ilk > s.son)
        std::swap(s.ilk, s.son);
    return s;
}

AyDonemi AyinDonemi(int ay, const QString& ogretimYili)
{
    const QString y1 = ogretimYili.left(4), y2 = ogretimYili.right(4);
    const QString yil = ay >= 9 ? y1 : y2;
    static constexpr std::array<int, 13> kSonGun = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int son = kSonGun.at(std::clamp(ay, 1, 12));
    // The plain rule of four: the school year's second year decides.
    if (ay == 2 && (y1.toInt() + 1) % 4 == 0)
        son = 29;
    const QString aa = QStringLiteral("%1").arg(ay, 2, 10, QChar(u'0'));
    return {QStringLiteral("01.%1.%2").arg(aa, yil), QStringLiteral("%1.%2.%3").arg(son).arg(aa, yil)};
}

Sayim DevamsizliklariSay(const QList<ToplamOgrenci>& ogrenciler, int ilk, int son, const QString& ogretimYili,
                         QList<QStringList> liste)
{
    Sayim s;
    const int alt = std::max(1, std::min(ilk, son));
    const int ust = std::max(ilk, son);
    // The date texts of the year, made once per run and shared by the rows.
    std::array<QString, core::kGunSayisi + 1> tarihler;
    for (int k = 1; k <= core::kGunSayisi; ++k)
        tarihler[k] = SiradanGunAyYil(k, ogretimYili).metin();
    // A school's year holds a few hundred thousand counted days: the list is
    // sized once for the most the slots can give, so that its growth never
    // copies it nor leaves the heap to be trimmed and faulted in again.
    qsizetype enFazla = 0;
    for (const ToplamOgrenci& o : ogrenciler)
        enFazla += std::max<qsizetype>(0, std::min<qsizetype>(ust, o.dizi.size()) - alt + 1);
    s.gunler.reserve(enFazla);
    for (int n = 0; n < ogrenciler.size(); ++n) {
        const ToplamOgrenci& o = ogrenciler.at(n);
        std::array<double, 10> sayac{};
        const int bitis = static_cast<int>(std::min<qsizetype>(ust, o.dizi.size()));
        for (int k = alt; k <= bitis; ++k) {
            // The code of the slot as GunKodu reads it, without making a string of it.
            const QChar kod = o.dizi.at(k - 1);
            if (kod.isSpace())
                continue;
            double deger = 0;
            const int tur = Tur(kod, deger);
            if (tur < 0)
                continue;
            sayac[tur] += deger;
            s.gunler.append({n + 1, k <= core::kGunSayisi ? tarihler[k] : QString(), Aciklama(kod)});
        }
        if (liste.size() <= n)
            liste.append(QStringList());
        QStringList& satir = liste[n];
        while (satir.size() < kListeKolonSayisi)
            satir.append(QString());
        satir[3] = DefterSayisi(o.oncekiOzursuz);
        satir[4] = DefterSayisi(o.oncekiOzurlu);
        double toplam = 0;
        for (size_t i = 0; i < kKolonlar.size(); ++i) {
            satir[kKolonlar[i] - 1] = DefterSayisi(sayac[i]);
            toplam += sayac[i];
        }
        satir[14] = DefterSayisi(toplam);
    }
    s.liste = std::move(liste);
    return s;
}

QList<QStringList> DetayTablosunuDoldur(const QList<QStringList>& liste, const QList<SayimGunu>& gunler)
{
    QList<QStringList> detay;
    detay.reserve(liste.size() + gunler.size());
    // The day rows of each list row, in their order (one pass, not one per row).
    QList<QList<qsizetype>> gunleri(liste.size());
    for (qsizetype j = 0; j < gunler.size(); ++j) {
        const int r = gunler.at(j).satir;
        if (r >= 1 && r <= liste.size())
            gunleri[r - 1].append(j);
    }
    for (int i = 0; i < liste.size(); ++i) {
        QStringList satir = liste.at(i).mid(0, kListeKolonSayisi);
        while (satir.size() < kListeKolonSayisi)
            satir.append(QString());
        satir.append(QStringLiteral("0"));
        detay.append(satir);
        for (const qsizetype j : gunleri.at(i)) {
            const SayimGunu& gun = gunler.at(j);
            QStringList d(kDetayKolonSayisi);
            d[1] = gun.tarih;
            d[2] = gun.aciklama;
            d[17] = QStringLiteral("1");
            detay.append(d);
        }
    }
    return detay;
}

QList<ToplamOgrenci> ToplamVerileriniOku(db::Database& dosya, const QList<qint64>& numaralar, Gun gun)
{
    static const QString kGenel = QStringLiteral(
        "SELECT Ogr_Onceki_Ozursuz, Ogr_Onceki_Ozurlu FROM OgrenciGenel WHERE Ogr_Konaklik_No=?");
    const QString kDevam = gun == Gun::Oglen
                               ? QStringLiteral("SELECT D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?")
                               : QStringLiteral("SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?");
    QList<ToplamOgrenci> sonuc;
    sonuc.reserve(numaralar.size());
    db::Transaction tx(dosya, db::Transaction::Read);
    for (const qint64 no : numaralar) {
        ToplamOgrenci o;
        o.no = no;
        db::Recordset g = dosya.query(kGenel, {no});
        if (!g.eof()) {
            o.oncekiOzursuz = g.fields(0).value().asDouble();
            o.oncekiOzurlu = g.fields(1).value().asDouble();
        }
        db::Recordset d = dosya.query(kDevam, {no});
        if (!d.eof())
            o.dizi = d.fields(0).value().asString();
        sonuc.append(o);
    }
    tx.commit();
    return sonuc;
}

}  // namespace attendance
