// The general row's columns: identity, school and contact; guardian and
// transfers; civil registry; parents, notes and flags.
//
// Each column says how the form's controls become the stored value and
// back. A stored value that its control cannot show (a date that is no
// date, a Null gender, a type code outside the list) leaves the control as
// the form's clearing left it; since the user did not touch the control,
// the save then leaves the column as stored.
#include "students/GenelKolonlari.h"

#include "students/FotografIslemleri.h"

#include "core/MetinIslemleri.h"
#include "core/Degerler.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "platform/text/Vb.h"
#include "students/FormDurumu.h"
#include "students/AdresPaketi.h"
#include "students/KolonTablosu.h"
#include "students/OgrenciFotografi.h"

#include <cmath>
#include <limits>

namespace students {

int OnayDurumu(const KontrolDegeri& kutu)
{
    if (!kutu.isaret) return 0;
    return kutu.konum == 2 ? 2 : 1;
}

void OnayDurumuKoy(KontrolDegeri& kutu, int durum)
{
    kutu.isaret = durum != 0;
    kutu.konum = durum == 2 ? 2 : -1;
}

namespace {

QString nz(const db::Value& d)
{
    return core::NZ(d.toVariant());
}

// A stored list position or small code: digits only, else -1.
int konumOku(const db::Value& d)
{
    const QString t = nz(d);
    if (t.isEmpty()) return -1;
    bool ok = false;
    const qint64 n = core::SayiOku(t, &ok);
    return ok && n <= std::numeric_limits<int>::max() ? int(n) : -1;
}

// How a typed text becomes the stored text.
enum class Kural { Aynen, Kirpik };
constexpr int kKesilmez = -1;

KolonYazimi metinYaz(const QString& metin, Kural kural, int kes)
{
    if (kural == Kural::Aynen) return KolonYazimi::yaz(metin);
    const QString t = core::Kirp(metin);
    return KolonYazimi::yaz(kes == kKesilmez ? t : t.left(kes));
}

// A text box or an editable combo: the box's text, as typed or trimmed (and
// cut after trimming); the show puts the trimmed stored text back.
KolonTanimi metinKolonu(const QString& sutun, const QString& kontrol, Kural kural = Kural::Aynen,
                        int kes = kKesilmez)
{
    return {sutun,
            {kontrol},
            [kontrol, kural, kes](const OgrenciKaydi& k, const KolonBaglami&) {
                return metinYaz(k.metin(kontrol), kural, kes);
            },
            [kontrol](const db::Value& d, OgrenciKaydi& k, KolonBaglami&) { k[kontrol].metin = nz(d); }};
}

// A whole number typed into a box (Long column): digits only.
KolonYazimi sayiYaz(const QString& metin, const QString& mesaj)
{
    bool ok = false;
    const qint64 n = core::SayiOku(metin, &ok);
    if (!ok || n > std::numeric_limits<qint32>::max()) return KolonYazimi::hata(mesaj);
    return KolonYazimi::yaz(n);
}

// A date box: day.month.year typed, "yyyymmdd" stored, 8 blanks for an
// empty box. A text that is no real date is refused naming the box, so that
// no impossible day (31.02, month 13, a half-typed mask) is ever stored. A
// stored text that is no date shows an empty box.
KolonTanimi tarihKolonu(const QString& sutun, const QString& kontrol)
{
    return {sutun,
            {kontrol},
            [kontrol](const OgrenciKaydi& k, const KolonBaglami&) {
                const QString t = core::Kirp(vb::maskedValue(k.metin(kontrol)));
                if (!t.isEmpty() && !core::TarihKontrol(t)) return KolonYazimi::hata(TarihAlaniMesaji(kontrol));
                return KolonYazimi::yaz(core::TarihParcala(t));
            },
            [kontrol](const db::Value& d, OgrenciKaydi& k, KolonBaglami&) {
                k[kontrol].metin = core::TarihDuzenle(nz(d));
            }};
}

// An address on two or three line boxes, packed in lines of 30.
KolonTanimi adresKolonu(const QString& sutun, const QStringList& satirlar)
{
    return {sutun, satirlar,
            [satirlar](const OgrenciKaydi& k, const KolonBaglami&) {
                QStringList metinler;
                for (const QString& s : satirlar) metinler << k.metin(s);
                return KolonYazimi::yaz(AdresPaketle(metinler));
            },
            [satirlar](const db::Value& d, OgrenciKaydi& k, KolonBaglami&) {
                const QStringList acik = AdresAc(d.isNull() ? QString() : d.asString(), int(satirlar.size()));
                for (int i = 0; i < satirlar.size(); ++i) k[satirlar.at(i)].metin = acik.at(i);
            }};
}

// A pick-only list whose position is stored, as a text (one- or
// two-character columns) or as a number. With no item selected the stored
// value stays; a stored position the list does not offer leaves the
// selection the clearing made.
KolonTanimi konumKolonu(const QString& sutun, const QString& kontrol, bool sayiOlarak)
{
    return {sutun,
            {kontrol},
            [kontrol, sayiOlarak](const OgrenciKaydi& k, const KolonBaglami&) {
                const int i = k.kontrol(kontrol).konum;
                if (i < 0) return KolonYazimi::dokunma();
                return KolonYazimi::yaz(sayiOlarak ? db::Value(i) : db::Value(QString::number(i)));
            },
            [kontrol](const db::Value& d, OgrenciKaydi& k, KolonBaglami&) {
                KontrolDegeri& c = k[kontrol];
                const int i = konumOku(d);
                if (i >= 0 && i < c.ogeler.size()) c.sec(i);
            }};
}

// Two option buttons storing one letter each ("E"/"K", "B"/"E"). With
// neither chosen the stored value stays; a stored letter that is neither
// (Null included) leaves the buttons as the clearing set them.
KolonTanimi secenekKolonu(const QString& sutun, const QString& kontrolA, const QString& harfA,
                          const QString& kontrolB, const QString& harfB)
{
    return {sutun,
            {kontrolA, kontrolB},
            [=](const OgrenciKaydi& k, const KolonBaglami&) {
                if (k.kontrol(kontrolA).isaret) return KolonYazimi::yaz(harfA);
                if (k.kontrol(kontrolB).isaret) return KolonYazimi::yaz(harfB);
                return KolonYazimi::dokunma();
            },
            [=](const db::Value& d, OgrenciKaydi& k, KolonBaglami&) {
                const QString h = core::TurkceBuyukHarf(nz(d));
                if (h != harfA && h != harfB) return;
                k[kontrolA].isaret = h == harfA;
                k[kontrolB].isaret = h == harfB;
            }};
}

// "Evet"/"Hayır" (positions 0 and 1) stored as the chosen item's first
// letter; the show selects the item only for exactly "E" or "H".
KolonTanimi sagKolonu(const QString& sutun, const QString& kontrol)
{
    return {sutun,
            {kontrol},
            [kontrol](const OgrenciKaydi& k, const KolonBaglami&) {
                const KontrolDegeri c = k.kontrol(kontrol);
                if (c.konum < 0 || c.metin.isEmpty()) return KolonYazimi::dokunma();
                return KolonYazimi::yaz(c.metin.left(1));
            },
            [kontrol](const db::Value& d, OgrenciKaydi& k, KolonBaglami&) {
                KontrolDegeri& c = k[kontrol];
                const QString t = nz(d);
                if (t != u"E" && t != u"H") return;
                for (int i = 0; i < c.ogeler.size(); ++i)
                    if (c.ogeler.at(i).startsWith(t)) {
                        c.sec(i);
                        return;
                    }
            }};
}

// Meal and transport: "1" for any state but unticked, "0" unticked; the
// show ticks, unticks or greys the box for "1", "0", "2" and leaves it
// alone for anything else (an empty column included).
KolonTanimi onayKolonu(const QString& sutun, const QString& kontrol)
{
    return {sutun,
            {kontrol},
            [kontrol](const OgrenciKaydi& k, const KolonBaglami&) {
                return KolonYazimi::yaz(OnayDurumu(k.kontrol(kontrol)) != 0 ? QStringLiteral("1")
                                                                             : QStringLiteral("0"));
            },
            [kontrol](const db::Value& d, OgrenciKaydi& k, KolonBaglami&) {
                const QString t = nz(d);
                if (t == u"0" || t == u"1" || t == u"2") OnayDurumuKoy(k[kontrol], t.toInt());
            }};
}

// Department and field: the selected entry's item number; the show only
// keeps the number for the boarding show, which selects the entry once the
// school's lists are filled.
KolonTanimi ogeNoKolonu(const QString& sutun, const QString& kontrol, qint64 OgrenciKaydi::*kayitli)
{
    return {sutun,
            {kontrol},
            [kontrol](const OgrenciKaydi& k, const KolonBaglami&) {
                const KontrolDegeri c = k.kontrol(kontrol);
                if (c.konum < 0) return KolonYazimi::dokunma();
                return KolonYazimi::yaz(c.seciliOgeNo());
            },
            [kayitli](const db::Value& d, OgrenciKaydi& k, KolonBaglami&) {
                k.*kayitli = qint64(std::llround(core::N_TVAL(d.toVariant())));
            }};
}

QString dizi(const char* ad, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(ad)).arg(i);
}

// Father's or mother's twelve columns, in save order.
void ebeveynKolonlari(std::vector<KolonTanimi>& v, const QString& onek, const char* kutular, const QString& isPosta,
                      const QString& evPosta)
{
    const auto kutu = [&](int i) { return dizi(kutular, i); };
    v.push_back(metinKolonu(onek + QLatin1String("Adi"), kutu(0)));
    v.push_back(metinKolonu(onek + QLatin1String("Meslek"), kutu(1)));
    v.push_back(adresKolonu(onek + QLatin1String("Is_Adresi"), {kutu(2), kutu(3), kutu(4)}));
    v.push_back(metinKolonu(onek + QLatin1String("IsAdres_PostaKodu"), isPosta, Kural::Kirpik, 8));
    v.push_back(metinKolonu(onek + QLatin1String("Is_Telefon"), kutu(5)));
    v.push_back(metinKolonu(onek + QLatin1String("Fax"), kutu(6)));
    v.push_back(metinKolonu(onek + QLatin1String("Soyadi"), kutu(7)));
    v.push_back(metinKolonu(onek + QLatin1String("Cep_Telefon"), kutu(8)));
    v.push_back(adresKolonu(onek + QLatin1String("Ev_Adresi"), {kutu(9), kutu(10), kutu(11)}));
    v.push_back(metinKolonu(onek + QLatin1String("EvAdres_PostaKodu"), evPosta, Kural::Kirpik, 8));
    v.push_back(metinKolonu(onek + QLatin1String("Ev_Telefon"), kutu(12)));
    v.push_back(metinKolonu(onek + QLatin1String("MernisNo"), kutu(13), Kural::Kirpik));
}

QStringList ebeveynGosterimi(const QString& onek)
{
    QStringList l;
    for (const char* s : {"Adi", "Meslek", "Is_Adresi", "IsAdres_PostaKodu", "Is_Telefon", "Fax", "Soyadi",
                          "Cep_Telefon", "Ev_Adresi", "EvAdres_PostaKodu", "Ev_Telefon", "MernisNo"})
        l << onek + QLatin1String(s);
    return l;
}

// Named steps of the show.
const QString kFotograf = QStringLiteral("fotograf");
const QString kSecilenNo = QStringLiteral("SecilenKonaklikNo");
const QString kEskiSoyad = QStringLiteral("E_Ogr_Soyad");
const QString kEskiAd = QStringLiteral("E_Ogr_ad");

KolonTablosu tabloyuKur()
{
    KolonTablosu t;
    t.tablo = QStringLiteral("OgrenciGenel");
    t.anahtar = QStringLiteral("Ogr_Konaklik_No");
    auto& v = t.kolonlar;

    // Identity, school and contact.
    v.push_back({QStringLiteral("Ogr_Konaklik_No"),
                 {QStringLiteral("txtKonaklik_No")},
                 [](const OgrenciKaydi& k, const KolonBaglami&) {
                     return sayiYaz(k.metin(QStringLiteral("txtKonaklik_No")),
                                    QStringLiteral("Konaklik Numarasına Tamsayı Bir Değer Giriniz ..."));
                 },
                 [](const db::Value& d, OgrenciKaydi& k, KolonBaglami&) {
                     k[QStringLiteral("E_Ogr_Konaklik_No")].metin = nz(d);
                     k[QStringLiteral("txtKonaklik_No")].metin = nz(d);
                 }});
    v.push_back(metinKolonu(QStringLiteral("Ogr_Soyadi"), QStringLiteral("w_ogr_soyadi"), Kural::Kirpik));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Mernis_No"), QStringLiteral("txttckimlikno"), Kural::Kirpik));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Adi"), QStringLiteral("w_ogr_adi"), Kural::Kirpik));
    v.push_back({QStringLiteral("Ogr_Numarasi"),
                 {QStringLiteral("txtOkul_No")},
                 [](const OgrenciKaydi& k, const KolonBaglami&) {
                     return sayiYaz(k.metin(QStringLiteral("txtOkul_No")),
                                    QStringLiteral("Okul Numarasına Tamsayı Bir Değer Giriniz ..."));
                 },
                 [](const db::Value& d, OgrenciKaydi& k, KolonBaglami&) {
                     if (!d.isNull()) k[QStringLiteral("E_Ogr_Numara")].metin = nz(d);
                     k[QStringLiteral("txtOkul_No")].metin = nz(d);
                 }});
    v.push_back(konumKolonu(QStringLiteral("Ogr_Turu"), QStringLiteral("Cmb_OgrenciTuru"), false));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Sinif"), QStringLiteral("w_ogr_sinif"), Kural::Kirpik));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Egitsel_Kol"), QStringLiteral("w_ogr_egitsel_kol"), Kural::Kirpik, 30));
    v.push_back(ogeNoKolonu(QStringLiteral("Ogr_BolumNo"), QStringLiteral("w_ogr_bolumu"), &OgrenciKaydi::kayitliBolumNo));
    // The department's name as the list shows it; the form always takes the
    // name from the department table, so the show does not read it back.
    v.push_back({QStringLiteral("Ogr_Bolumu"),
                 {QStringLiteral("w_ogr_bolumu")},
                 [](const OgrenciKaydi& k, const KolonBaglami&) {
                     const KontrolDegeri c = k.kontrol(QStringLiteral("w_ogr_bolumu"));
                     if (c.konum < 0) return KolonYazimi::dokunma();
                     return KolonYazimi::yaz(c.metin);
                 },
                 {}});
    v.push_back(ogeNoKolonu(QStringLiteral("Ogr_AlanNo"), QStringLiteral("w_ogr_alani"), &OgrenciKaydi::kayitliAlanNo));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Secmeli_Ders"), QStringLiteral("w_ogr_secmeli_ders"), Kural::Kirpik, 30));
    v.push_back(metinKolonu(QStringLiteral("Ogr_YabanciDil"), QStringLiteral("w_ogr_yabancidil"), Kural::Kirpik, 30));
    v.push_back(tarihKolonu(QStringLiteral("Ogr_Kayit_Tarih"), QStringLiteral("w_ogr_kayit_tarih")));
    v.push_back(konumKolonu(QStringLiteral("Ogr_Nakildurumu"), QStringLiteral("w_ogr_nakildurumu"), false));
    v.push_back(adresKolonu(QStringLiteral("Ogr_Adres"), {QStringLiteral("txtOgr_Adres(0)"), QStringLiteral("txtOgr_Adres(1)")}));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Semt"), QStringLiteral("txtOgr_Adres(2)")));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Il"), QStringLiteral("txtOgr_Adres(3)")));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Telefon"), QStringLiteral("txtOgr_Adres(4)")));
    v.push_back(metinKolonu(QStringLiteral("Ogr_CepTelefon"), QStringLiteral("txtOgr_Adres(5)"), Kural::Kirpik));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Adres_PostaKodu"), QStringLiteral("wogr_postakodu"), Kural::Kirpik, 8));

    // Guardian and transfers.
    const auto veli = [](int i) { return dizi("txtVeli_Bilgisi", i); };
    v.push_back(metinKolonu(QStringLiteral("Ogr_Veli_Soyadi"), veli(1)));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Veli_Adi"), veli(0)));
    v.push_back(adresKolonu(QStringLiteral("Ogr_Veli_Is_Adresi"), {veli(2), veli(3), veli(4)}));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Veli_IsAdres_PostaKodu"), QStringLiteral("wveli_ispostakodu"), Kural::Kirpik, 8));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Veli_Is_Telefon"), veli(5)));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Veli_Email"), veli(6)));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Veli_MernisNo"), veli(7), Kural::Kirpik));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Veli_Yakinlik"), QStringLiteral("txtVeli_Bilgisi8")));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Veli_Isi"), veli(9)));
    v.push_back(adresKolonu(QStringLiteral("Ogr_Veli_Ev_Adresi"), {veli(10), veli(11), veli(12)}));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Veli_EvAdres_PostaKodu"), QStringLiteral("wveli_evpostakodu"), Kural::Kirpik, 8));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Veli_Ev_Telefon"), veli(13)));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Veli_CepTelefon"), veli(14), Kural::Kirpik));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Veli_Fax"), veli(15)));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Evci_TelNo"), QStringLiteral("txtEvciTelNo")));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Geldigi_Okul"), QStringLiteral("cmb_geldigiokul")));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Geldigi_Belge"), QStringLiteral("w_ogr_geldigi_belge")));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Geldigi_Okul_No"), QStringLiteral("w_ogr_geldigi_okul_no")));
    v.push_back(tarihKolonu(QStringLiteral("Ogr_Geldigi_Tarih"), QStringLiteral("w_ogr_geldigi_tarih")));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Geldigi_Sayi"), QStringLiteral("w_ogr_geldigi_sayi")));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Gittigi_Okul"), QStringLiteral("cmb_gittigiokul")));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Gittigi_Belge"), QStringLiteral("w_ogr_gittigi_belge")));
    v.push_back(tarihKolonu(QStringLiteral("Ogr_Gittigi_Tarih"), QStringLiteral("w_ogr_gittigi_tarih")));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Gittigi_Sayi"), QStringLiteral("w_ogr_gittigi_sayi")));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Gittigi_OkuldakiNo"), QStringLiteral("w_ogr_gittigi_okul_no"), Kural::Kirpik));

    // Civil registry. The registry tab's identity number has a column of its
    // own, apart from the one typed beside the boarding number.
    const auto nufus = [](int i) { return dizi("txtNufus", i); };
    v.push_back(metinKolonu(QStringLiteral("Ogr_Nufus_Cuzdan_Seri_No"), nufus(0)));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Nufus_Baba_Adi"), nufus(1)));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Nufus_Ana_Adi"), nufus(2)));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Nufus_Dogum_Yeri"), nufus(3)));
    v.push_back(tarihKolonu(QStringLiteral("Ogr_Nufus_Dogum_Tarih"), nufus(4)));
    v.push_back(secenekKolonu(QStringLiteral("Ogr_Nufus_Medeni_Hali"), QStringLiteral("w_ogr_nufus_medeni_halib"),
                              QStringLiteral("B"), QStringLiteral("w_ogr_nufus_medeni_halie"), QStringLiteral("E")));
    v.push_back(secenekKolonu(QStringLiteral("Ogr_Nufus_Cinsiyet"), QStringLiteral("w_ogr_nufus_cinsiyete"),
                              QStringLiteral("E"), QStringLiteral("w_ogr_nufus_cinsiyetk"), QStringLiteral("K")));
    v.push_back(konumKolonu(QStringLiteral("Ogr_Nufus_Dini"), QStringLiteral("w_ogr_nufus_Dini"), false));
    v.push_back(konumKolonu(QStringLiteral("Ogr_Nufus_Kan_grubu"), QStringLiteral("w_ogr_nufus_kangrubu"), false));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Nufus_Ili"), nufus(5)));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Nufus_Ilce"), nufus(6)));
    // Nationality: a Null column leaves the box as it was.
    v.push_back({QStringLiteral("Ogr_Nufus_Uyrugu"),
                 {nufus(7)},
                 [k7 = nufus(7)](const OgrenciKaydi& k, const KolonBaglami&) {
                     return metinYaz(k.metin(k7), Kural::Kirpik, kKesilmez);
                 },
                 [k7 = nufus(7)](const db::Value& d, OgrenciKaydi& k, KolonBaglami&) {
                     if (!d.isNull()) k[k7].metin = nz(d);
                 }});
    v.push_back(metinKolonu(QStringLiteral("Ogr_Nufus_Mahalle_Koy"), nufus(8)));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Nufus_Cilt"), nufus(9)));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Nufus_Aile_Sira_No"), nufus(10), Kural::Kirpik, 10));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Nufus_Sira_No"), nufus(11)));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Nufus_Verildigi_Nufus"), nufus(12)));
    // Reason of issue: the chosen item's text. The show selects the item the
    // stored text names exactly (Turkish case rules), never one it begins.
    v.push_back({QStringLiteral("Ogr_Nufus_Verilis_Nedeni"),
                 {QStringLiteral("txtVerilisNedeni")},
                 [](const OgrenciKaydi& k, const KolonBaglami&) {
                     const KontrolDegeri c = k.kontrol(QStringLiteral("txtVerilisNedeni"));
                     return KolonYazimi::yaz(c.konum < 0 ? QString() : c.metin.left(10));
                 },
                 [](const db::Value& d, OgrenciKaydi& k, KolonBaglami&) {
                     KontrolDegeri& c = k[QStringLiteral("txtVerilisNedeni")];
                     const QString t = core::TurkceBuyukHarf(nz(d));
                     if (t.isEmpty()) {
                         c.sec(-1);
                         return;
                     }
                     for (int i = 0; i < c.ogeler.size(); ++i)
                         if (core::TurkceBuyukHarf(c.ogeler.at(i).left(10)) == t) {
                             c.sec(i);
                             return;
                         }
                 }});
    v.push_back(metinKolonu(QStringLiteral("Ogr_Nufus_Kayit_No"), nufus(14)));
    v.push_back(tarihKolonu(QStringLiteral("Ogr_Nufus_Veris_Tarihi"), nufus(15)));
    v.push_back(metinKolonu(QStringLiteral("Ogr_MernisNo"), nufus(16), Kural::Kirpik));

    // Parents, notes and flags.
    ebeveynKolonlari(v, QStringLiteral("Ogr_Baba_"), "txtBaba_Bilgisi", QStringLiteral("wbaba_ispostakodu"),
                     QStringLiteral("wbaba_evpostakodu"));
    ebeveynKolonlari(v, QStringLiteral("Ogr_Anne_"), "txtAnne_Bilgisi", QStringLiteral("wanne_ispostakodu"),
                     QStringLiteral("wanne_evpostakodu"));
    v.push_back(onayKolonu(QStringLiteral("Ogr_Yemek"), QStringLiteral("w_ogr_yemek")));
    v.push_back(onayKolonu(QStringLiteral("Ogr_Servis"), QStringLiteral("w_ogr_servis")));
    v.push_back(metinKolonu(QStringLiteral("Ogr_Dusunceler"), QStringLiteral("txtDusunceler")));
    v.push_back(metinKolonu(QStringLiteral("Basari_Don_1"), QStringLiteral("Txt_Basari1"), Kural::Kirpik));
    v.push_back(metinKolonu(QStringLiteral("Basari_Don_2"), QStringLiteral("Txt_Basari2"), Kural::Kirpik));
    v.push_back(metinKolonu(QStringLiteral("OdulCeza_Don_1"), QStringLiteral("Txt_OdulCeza1"), Kural::Kirpik));
    v.push_back(metinKolonu(QStringLiteral("OdulCeza_Don_2"), QStringLiteral("Txt_OdulCeza2"), Kural::Kirpik));
    v.push_back(sagKolonu(QStringLiteral("Ogr_Anne_Sag"), QStringLiteral("cmbAnneSag")));
    v.push_back(sagKolonu(QStringLiteral("Ogr_Baba_Sag"), QStringLiteral("cmbBabaSag")));
    v.push_back(konumKolonu(QStringLiteral("Ogr_BabaMaddiDurum"), QStringLiteral("cmbMaddiDurum"), true));

    // The show: the school number first, the boarding number, the photo and
    // the picker's number, then the rest in the order the form fills its
    // boxes; the club after the registry, the department and field numbers
    // after the parents.
    t.gosterim = QStringList{QStringLiteral("Ogr_Numarasi"), QStringLiteral("Ogr_Konaklik_No"), kFotograf, kSecilenNo,
                             QStringLiteral("Ogr_Soyadi"), QStringLiteral("Ogr_Mernis_No"), kEskiSoyad,
                             QStringLiteral("Ogr_Adi"), kEskiAd, QStringLiteral("Ogr_Turu"), QStringLiteral("Ogr_Sinif"),
                             QStringLiteral("Ogr_Adres_PostaKodu"), QStringLiteral("Ogr_Secmeli_Ders"),
                             QStringLiteral("Ogr_YabanciDil"), QStringLiteral("Ogr_Kayit_Tarih"),
                             QStringLiteral("Ogr_Nakildurumu"), QStringLiteral("Ogr_Adres"), QStringLiteral("Ogr_Semt"),
                             QStringLiteral("Ogr_Il"), QStringLiteral("Ogr_Telefon"), QStringLiteral("Ogr_CepTelefon"),
                             // guardian and transfers: first name before surname
                             QStringLiteral("Ogr_Veli_Adi"), QStringLiteral("Ogr_Veli_Soyadi"),
                             QStringLiteral("Ogr_Veli_Is_Adresi"), QStringLiteral("Ogr_Veli_IsAdres_PostaKodu"),
                             QStringLiteral("Ogr_Veli_Is_Telefon"), QStringLiteral("Ogr_Veli_Email"),
                             QStringLiteral("Ogr_Veli_MernisNo"), QStringLiteral("Ogr_Veli_Yakinlik"),
                             QStringLiteral("Ogr_Veli_Isi"), QStringLiteral("Ogr_Veli_Ev_Adresi"),
                             QStringLiteral("Ogr_Veli_EvAdres_PostaKodu"), QStringLiteral("Ogr_Veli_Ev_Telefon"),
                             QStringLiteral("Ogr_Veli_CepTelefon"), QStringLiteral("Ogr_Veli_Fax"),
                             QStringLiteral("Ogr_Evci_TelNo"), QStringLiteral("Ogr_Geldigi_Okul"),
                             QStringLiteral("Ogr_Geldigi_Belge"), QStringLiteral("Ogr_Geldigi_Okul_No"),
                             QStringLiteral("Ogr_Geldigi_Tarih"), QStringLiteral("Ogr_Geldigi_Sayi"),
                             QStringLiteral("Ogr_Gittigi_Okul"), QStringLiteral("Ogr_Gittigi_Belge"),
                             QStringLiteral("Ogr_Gittigi_Tarih"), QStringLiteral("Ogr_Gittigi_Sayi"),
                             QStringLiteral("Ogr_Gittigi_OkuldakiNo"),
                             // civil registry: gender first
                             QStringLiteral("Ogr_Nufus_Cinsiyet"), QStringLiteral("Ogr_Nufus_Cuzdan_Seri_No"),
                             QStringLiteral("Ogr_Nufus_Baba_Adi"), QStringLiteral("Ogr_Nufus_Ana_Adi"),
                             QStringLiteral("Ogr_Nufus_Dogum_Yeri"), QStringLiteral("Ogr_Nufus_Dogum_Tarih"),
                             QStringLiteral("Ogr_Nufus_Medeni_Hali"), QStringLiteral("Ogr_Nufus_Dini"),
                             QStringLiteral("Ogr_Nufus_Kan_grubu"), QStringLiteral("Ogr_Nufus_Ili"),
                             QStringLiteral("Ogr_Nufus_Ilce"), QStringLiteral("Ogr_Nufus_Uyrugu"),
                             QStringLiteral("Ogr_Nufus_Mahalle_Koy"), QStringLiteral("Ogr_Nufus_Cilt"),
                             QStringLiteral("Ogr_Nufus_Aile_Sira_No"), QStringLiteral("Ogr_Nufus_Sira_No"),
                             QStringLiteral("Ogr_Nufus_Verildigi_Nufus"), QStringLiteral("Ogr_Nufus_Verilis_Nedeni"),
                             QStringLiteral("Ogr_Nufus_Kayit_No"), QStringLiteral("Ogr_Nufus_Veris_Tarihi"),
                             QStringLiteral("Ogr_MernisNo"), QStringLiteral("Ogr_Egitsel_Kol")};
    t.gosterim << ebeveynGosterimi(QStringLiteral("Ogr_Baba_")) << ebeveynGosterimi(QStringLiteral("Ogr_Anne_"))
               << QStringList{QStringLiteral("Ogr_Anne_Sag"),   QStringLiteral("Ogr_Baba_Sag"),
                              QStringLiteral("Ogr_BabaMaddiDurum"), QStringLiteral("Ogr_BolumNo"),
                              QStringLiteral("Ogr_AlanNo"),     QStringLiteral("Ogr_Yemek"),
                              QStringLiteral("Ogr_Servis"),     QStringLiteral("Ogr_Dusunceler"),
                              QStringLiteral("Basari_Don_1"),   QStringLiteral("Basari_Don_2"),
                              QStringLiteral("OdulCeza_Don_1"), QStringLiteral("OdulCeza_Don_2")};

    // The photo of the number shown: loaded into the photo box with the
    // photo buttons hidden, or the buttons shown and the box left as it was.
    t.adimlar.insert(kFotograf, [](const Satir& s, OgrenciKaydi& k, KolonBaglami&) {
        const qint64 no = s[QStringLiteral("Ogr_Konaklik_No")].asInt();
        const QImage resim = FotografYukle(no);
        if (!resim.isNull()) k.fotograf = resim;
        k.fotografYeni = false;
        k.fotografIzi = FotografIziOku(no);
        k.fotografDugmeleriGorunur = resim.isNull();
    });
    t.adimlar.insert(kSecilenNo, [](const Satir&, OgrenciKaydi& k, KolonBaglami&) {
        core::oturum().SecilenKonaklikNo = qint32(core::SayiOku(k.metin(QStringLiteral("txtKonaklik_No"))));
    });
    t.adimlar.insert(kEskiSoyad, [](const Satir& s, OgrenciKaydi& k, KolonBaglami&) {
        k[kEskiSoyad].metin = nz(s[QStringLiteral("Ogr_Soyadi")]);
    });
    t.adimlar.insert(kEskiAd, [](const Satir& s, OgrenciKaydi& k, KolonBaglami&) {
        k[kEskiAd].metin = nz(s[QStringLiteral("Ogr_Adi")]);
    });
    return t;
}

}  // namespace

const KolonTablosu& GenelKolonlari()
{
    static const KolonTablosu t = tabloyuKur();
    return t;
}

}  // namespace students
