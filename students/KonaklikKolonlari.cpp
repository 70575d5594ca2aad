// The boarding row's columns: placement, home-leave flags, aid and fees, then
// school, aid received, years stayed, health, leaving, free-boarding right and
// home-leave days.
//
// The key A_Ogr_Konaklik_No is the table's `anahtar`; the save writes it and
// the show never reads it (the caller hands the number over).
#include "students/KolonTablosu.h"

#include "core/MetinIslemleri.h"
#include "core/Degerler.h"
#include "core/Tarih.h"
#include "platform/text/TurkishText.h"
#include "rooms/OdaTablosu.h"
#include "students/BosYerler.h"
#include "students/OkulSecimi.h"

#include <limits>

namespace students {

namespace {

using Y = KolonYazimi;

const QString kBosTarih = QStringLiteral("__.__.____");

// A column counts as blank when it is Null or only blanks.
bool bos(const db::Value& d)
{
    return core::NZ(d.toVariant()).isEmpty();
}

// Check boxes: "1" ticked, "0" not. A stored value that is neither leaves
// the box as it was.
KolonTanimi isaretKolonu(const QString& sutun, const QString& kontrol)
{
    return {sutun,
            {kontrol},
            [kontrol](const OgrenciKaydi& k, const KolonBaglami&) {
                return Y::yaz(k.kontrol(kontrol).isaret ? QStringLiteral("1") : QStringLiteral("0"));
            },
            [kontrol](const db::Value& d, OgrenciKaydi& k, KolonBaglami&) {
                const QString t = core::NZ(d.toVariant());
                if (t == QLatin1String("1"))
                    k[kontrol].isaret = true;
                else if (t == QLatin1String("0"))
                    k[kontrol].isaret = false;
            }};
}

// The box's text as typed; shown back untrimmed when the column is not blank.
KolonTanimi metinKolonu(const QString& sutun, const QString& kontrol)
{
    return {sutun,
            {kontrol},
            [kontrol](const OgrenciKaydi& k, const KolonBaglami&) { return Y::yaz(k.metin(kontrol)); },
            [kontrol](const db::Value& d, OgrenciKaydi& k, KolonBaglami&) {
                if (!bos(d))
                    k[kontrol].metin = d.asString();
            }};
}

// The box's text trimmed; every show sets the box (empty for Null).
KolonTanimi kirpilanMetinKolonu(const QString& sutun, const QString& kontrol)
{
    return {sutun,
            {kontrol},
            [kontrol](const OgrenciKaydi& k, const KolonBaglami&) { return Y::yaz(k.metin(kontrol).trimmed()); },
            [kontrol](const db::Value& d, OgrenciKaydi& k, KolonBaglami&) { k[kontrol].metin = core::NZ(d.toVariant()); }};
}

// Whole numbers (Long columns): digits only, an empty box stores 0.
Y tamSayiYaz(const QString& metin, const QString& alan)
{
    bool ok = false;
    const qint64 n = core::SayiOku(metin, &ok);
    if (!ok || n > std::numeric_limits<qint32>::max())
        return Y::hata(QStringLiteral("%1 alanına geçerli bir tam sayı giriniz.").arg(alan));
    return Y::yaz(n);
}

KolonTanimi tamSayiKolonu(const QString& sutun, const QString& kontrol, const QString& alan)
{
    KolonTanimi t = metinKolonu(sutun, kontrol);
    t.yaz = [kontrol, alan](const OgrenciKaydi& k, const KolonBaglami&) { return tamSayiYaz(k.metin(kontrol), alan); };
    return t;
}

// A decimal amount: comma or point, an empty box stores 0.
KolonTanimi ondalikKolonu(const QString& sutun, const QString& kontrol, const QString& alan)
{
    KolonTanimi t = metinKolonu(sutun, kontrol);
    t.yaz = [kontrol, alan](const OgrenciKaydi& k, const KolonBaglami&) {
        bool ok = false;
        const double d = rooms::OndalikOku(k.metin(kontrol), &ok);
        if (!ok)
            return Y::hata(QStringLiteral("%1 alanına geçerli bir sayı giriniz.").arg(alan));
        return Y::yaz(d);
    };
    return t;
}

// A list whose position is stored (as a number, or as its digits in a text
// column). No item selected keeps the stored value. Every show selects the
// stored position (0 for a blank or not numeric column); a position the
// list has no item for selects no item, which looks the same as the empty
// entry but keeps the stored value through a save (the home-leave default
// replaces only a chosen empty entry).
KolonTanimi konumKolonu(const QString& sutun, const QString& kontrol, bool metinOlarak)
{
    return {sutun,
            {kontrol},
            [kontrol, metinOlarak](const OgrenciKaydi& k, const KolonBaglami&) {
                const int i = k.kontrol(kontrol).konum;
                if (i < 0)
                    return Y::dokunma();
                return Y::yaz(metinOlarak ? db::Value(QString::number(i)) : db::Value(i));
            },
            [kontrol](const db::Value& d, OgrenciKaydi& k, KolonBaglami&) {
                const double n = core::N_TVAL(d.toVariant());
                KontrolDegeri& l = k[kontrol];
                l.sec(n >= 0 && n < l.ogeler.size() && n == double(int(n)) ? int(n) : -1);
            }};
}

// Building, floor and room are chosen by equal text under the Turkish case
// rules, bed and locker by exactly equal text; a stored value the list lacks
// is appended and selected, so that a save writes back what is stored. Each
// choice refills the lists below it as the user's pick would.
void yerlesimGoster(const Satir& s, OgrenciKaydi& k, KolonBaglami& b)
{
    const QString bina = core::Metin(s[QStringLiteral("A_Ogr_Bina_No")]);
    const QString kat = core::Metin(s[QStringLiteral("A_Ogr_Kat_No")]);
    const QString oda = core::Metin(s[QStringLiteral("A_Ogr_Oda_No")]);
    const QString yatak = core::Metin(s[QStringLiteral("A_Ogr_Yatak_No")]);
    const QString dolap = core::Metin(s[QStringLiteral("A_Ogr_Dolap_No")]);

    // The next-year transfer reads the placement from these boxes.
    k[QStringLiteral("txt(4)")].metin = bina;
    k[QStringLiteral("txt(5)")].metin = kat;
    k[QStringLiteral("txt(6)")].metin = oda;

    if (bina.isEmpty() && kat.isEmpty() && oda.isEmpty() && yatak.isEmpty() && dolap.isEmpty())
        return;
    const bool serbest = SerbestDolapAtamasi();
    if (!bina.isEmpty() && k[YerListesi(0)].ogeler.isEmpty())
        BinaKatOdaDoldur(b.v, k, 0, serbest);

    const auto sec = [&](int e, const QString& deger, bool harfeBakma) {
        if (deger.isEmpty())
            return;
        KontrolDegeri& l = k[YerListesi(e)];
        int i = -1;
        for (int j = 0; j < l.ogeler.size() && i < 0; ++j)
            if (harfeBakma ? text::turkishEquals(l.ogeler.at(j).trimmed(), deger) : l.ogeler.at(j) == deger)
                i = j;
        if (i < 0) {
            l.ogeEkle(deger);
            i = int(l.ogeler.size()) - 1;
        }
        YerSec(b.v, k, e, i, serbest);
    };
    sec(0, bina, true);
    sec(1, kat, true);
    sec(2, oda, true);
    sec(3, yatak, false);
    sec(4, dolap, false);
}

// The stored school: its number into the box and `aktifOkulNo`; the school's
// name, when the school is stored, chosen in "Cmb_Okul" (the last equal item)
// as the user's choice would, which refills departments and fields.
void okulGoster(const db::Value& d, OgrenciKaydi& k, KolonBaglami& b)
{
    if (bos(d))
        return;
    k[QStringLiteral("txtOgr_Okul_No")].metin = core::NZ(d.toVariant());
    k.aktifOkulNo = d.asInt();
    db::Recordset rs = b.v.query(QStringLiteral("SELECT Okul_Adi FROM Okul WHERE Okul_No=?"), {d.asInt()});
    if (rs.eof())
        return;
    const QString ad = core::Metin(rs.fields(0).value());
    KontrolDegeri& okul = k[QStringLiteral("Cmb_Okul")];
    int secilen = -1;
    for (int j = 0; j < okul.ogeler.size(); ++j)
        if (okul.ogeler.at(j).trimmed() == ad)
            secilen = j;
    if (secilen < 0)
        return;
    okul.sec(secilen);
    OkulSec(b.v, k);
}

}  // namespace

const KolonTablosu& KonaklikKolonlari()
{
    static const KolonTablosu t = [] {
        KolonTablosu k;
        k.tablo = QStringLiteral("OgrenciKonaklik");
        k.anahtar = QStringLiteral("A_Ogr_Konaklik_No");
        auto& c = k.kolonlar;
        const auto txtK = [](int i) { return QStringLiteral("txtKonaklik(%1)").arg(i); };

        // Placement, home-leave flags, aid and fees.
        c.push_back(isaretKolonu(QStringLiteral("A_Ogr_Dershane"), QStringLiteral("Chk_Dersane")));
        c.push_back(isaretKolonu(QStringLiteral("A_Ogr_Evci"), QStringLiteral("Chk_Evci")));
        c.push_back(isaretKolonu(QStringLiteral("A_Ogr_Yardim"), QStringLiteral("Chk_Yardim")));
        const char* yerler[] = {"A_Ogr_Bina_No", "A_Ogr_Kat_No", "A_Ogr_Oda_No", "A_Ogr_Yatak_No", "A_Ogr_Dolap_No"};
        for (int e = 0; e < 5; ++e) {
            const QString l = YerListesi(e);
            // The list's text: the selected item, "" with none. Shown by the
            // placement step.
            c.push_back({QString::fromLatin1(yerler[e]),
                         {l},
                         [l](const OgrenciKaydi& r, const KolonBaglami&) { return Y::yaz(r.metin(l)); },
                         {}});
        }
        c.push_back(metinKolonu(QStringLiteral("A_Ogr_Gittigi_Dershane"), QStringLiteral("cmb_dershane")));
        for (int i = 1; i <= 3; ++i)
            c.push_back(metinKolonu(QStringLiteral("A_Ogr_Evci_Adres_%1").arg(i), txtK(5 + i)));
        c.push_back(ondalikKolonu(QStringLiteral("A_Ogr_Yardim_Miktari"), txtK(9), QStringLiteral("Yardım Miktarı")));
        c.push_back(tamSayiKolonu(QStringLiteral("A_Ogr_Harclik"), txtK(13), QStringLiteral("Harçlık")));
        c.push_back(tamSayiKolonu(QStringLiteral("A_ogr_donembir"), QStringLiteral("txtbirincidonem"),
                                  QStringLiteral("1.Dönem Depozito")));
        c.push_back(tamSayiKolonu(QStringLiteral("A_ogr_donemiki"), QStringLiteral("txtikincidonem"),
                                  QStringLiteral("2.Dönem Depozito")));
        c.push_back(tamSayiKolonu(QStringLiteral("A_ogr_donemuc"), QStringLiteral("txtucuncudonem"),
                                  QStringLiteral("3.Dönem Depozito")));
        c.push_back(tamSayiKolonu(QStringLiteral("A_ogr_donemdort"), QStringLiteral("txtdorduncudonem"),
                                  QStringLiteral("4.Dönem Depozito")));
        c.push_back(tamSayiKolonu(QStringLiteral("A_ogr_yatak_no2"), QStringLiteral("txtyatak2"),
                                  QStringLiteral("Alternatif Yatak No")));
        c.push_back(tamSayiKolonu(QStringLiteral("A_Ogr_Ogrenim_Harci"), txtK(14), QStringLiteral("Öğrenim Harcı")));
        c.push_back(tamSayiKolonu(QStringLiteral("A_Ogr_Burs"), txtK(15), QStringLiteral("Burs")));
        c.push_back(tamSayiKolonu(QStringLiteral("A_Ogr_Beslenme_Gideri"), txtK(16), QStringLiteral("Beslenme Gideri")));
        c.push_back(tamSayiKolonu(QStringLiteral("A_Ogr_Kitap_Kirtasiye_Gideri"), txtK(17),
                                  QStringLiteral("Kitap Kırtasiye Gideri")));
        c.push_back(tamSayiKolonu(QStringLiteral("A_Ogr_Diger_Giderler"), txtK(18), QStringLiteral("Diğer Giderler")));

        // School, aid received, years stayed, health, leaving, free-boarding
        // right and home-leave days.
        c.push_back(metinKolonu(QStringLiteral("A_Ogr_Ilgi_Alanlari"), txtK(10)));
        c.push_back({QStringLiteral("A_Ogr_Okul_No"),
                     {QStringLiteral("txtOgr_Okul_No")},
                     // Written only when the box holds a number: an empty box
                     // keeps the stored school (or the new row's default).
                     [](const OgrenciKaydi& r, const KolonBaglami&) {
                         const QString no = r.metin(QStringLiteral("txtOgr_Okul_No"));
                         if (no.trimmed().isEmpty())
                             return Y::dokunma();
                         return tamSayiYaz(no, QStringLiteral("Okul Numarası"));
                     },
                     okulGoster});
        c.push_back(metinKolonu(QStringLiteral("A_Ogr_Aldigi_Yardim"), txtK(11)));
        c.push_back(tamSayiKolonu(QStringLiteral("A_Ogr_Kaldigi_Yil"), txtK(12), QStringLiteral("Konaklıkta Kaldığı Yıl")));
        const char* saglik[] = {"A_Ogr_Boyu",          "A_Ogr_Kilosu",        "A_Ogr_Lens",
                                "A_Ogr_Protez",        "A_Ogr_Gozluk_No",     "A_Ogr_Gorme_Durumu",
                                "A_Ogr_Penisilin",     "A_Ogr_IsitmeDurumu",  "A_Ogr_Bedensel_Ozur",
                                "A_Ogr_Hastalik_Aciklama", "A_Ogr_Yasak_Ilaclar", "A_Ogr_Saglik_Aciklama"};
        for (int i = 0; i < 12; ++i)
            c.push_back(metinKolonu(QString::fromLatin1(saglik[i]), QStringLiteral("txtSaglik(%1)").arg(i)));
        c.push_back({QStringLiteral("A_Ogr_Ayrilma_Tarihi"),
                     {QStringLiteral("txtAyrilmaTarihi")},
                     // The masked box's text as it stands, prompt characters
                     // included; a box that never held a text is the empty mask.
                     [](const OgrenciKaydi& r, const KolonBaglami&) {
                         const QString t = r.metin(QStringLiteral("txtAyrilmaTarihi"));
                         return Y::yaz(t.isEmpty() ? kBosTarih : t);
                     },
                     // A stored text that is no date shows the empty mask.
                     [](const db::Value& d, OgrenciKaydi& r, KolonBaglami&) {
                         if (bos(d))
                             return;
                         const QString t = d.asString();
                         r[QStringLiteral("txtAyrilmaTarihi")].metin = core::TarihKontrol(t) ? t : kBosTarih;
                     }});
        {
            KolonTanimi neden = kirpilanMetinKolonu(QStringLiteral("A_Ogr_Ayrilma_Nedeni"), QStringLiteral("txtAyrilmaNedeni"));
            neden.goster = [](const db::Value& d, OgrenciKaydi& r, KolonBaglami&) {
                r.aktifAyrilmaNedeni = core::NZ(d.toVariant());
                r[QStringLiteral("txtAyrilmaNedeni")].metin = r.aktifAyrilmaNedeni;
            };
            c.push_back(neden);
        }
        c.push_back(konumKolonu(QStringLiteral("A_DPYHAKTIPI"), QStringLiteral("cmbDPYHakKazanmaSekli"), false));
        c.push_back(kirpilanMetinKolonu(QStringLiteral("A_EVCIAKRABALIKDERECE"), QStringLiteral("txtAkrabalikDerecesi")));
        c.push_back(konumKolonu(QStringLiteral("A_Ogr_EvciCikis"), QStringLiteral("Cmb_EvciCikis"), true));
        c.push_back(konumKolonu(QStringLiteral("A_Ogr_EvciDonus"), QStringLiteral("Cmb_EvciDonus"), true));

        // The show: flags, the years stayed into the transfer panel, the
        // placement, the rest of the first group, then the second group with
        // the department and field chosen right after the free-boarding
        // right. From that choice on nothing can fail: a stored value that a
        // control cannot show leaves the control as it was.
        k.gosterim = QStringList{QStringLiteral("A_Ogr_Dershane"), QStringLiteral("A_Ogr_Evci"),
                                 QStringLiteral("A_Ogr_Yardim"), QStringLiteral("KaldigiYilAktarim"),
                                 QStringLiteral("Yerlesim")};
        for (const KolonTanimi& x : c) {
            if (x.goster && !k.gosterim.contains(x.sutun))
                k.gosterim << x.sutun;
            if (x.sutun == QLatin1String("A_DPYHAKTIPI"))
                k.gosterim << QStringLiteral("BolumAlan");
        }
        k.adimlar.insert(QStringLiteral("KaldigiYilAktarim"), [](const Satir& s, OgrenciKaydi& r, KolonBaglami&) {
            // Always: 0 for a blank or not numeric column.
            r[QStringLiteral("txt(7)")].metin =
                db::Value(core::N_TVAL(s[QStringLiteral("A_Ogr_Kaldigi_Yil")].toVariant())).asString();
        });
        k.adimlar.insert(QStringLiteral("Yerlesim"), yerlesimGoster);
        k.adimlar.insert(QStringLiteral("BolumAlan"),
                         [](const Satir&, OgrenciKaydi& r, KolonBaglami&) { BolumAlanSec(r); });

        // Home leave allowed: a day left on the empty item becomes the first
        // day (departure "Cuma", return "Pazar"); a list with no item chosen
        // stays as it is.
        k.hazirla = [](OgrenciKaydi& r) {
            if (!r.kontrol(QStringLiteral("Chk_Evci")).isaret)
                return;
            for (const QString& l : {QStringLiteral("Cmb_EvciCikis"), QStringLiteral("Cmb_EvciDonus")}) {
                KontrolDegeri& g = r[l];
                if (g.konum == 0 && g.ogeler.size() > 1)
                    g.sec(1);
            }
        };
        return k;
    }();
    return t;
}

}  // namespace students
