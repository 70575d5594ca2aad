/*
 * Describes the Access files of the program as constant data: small builder functions make columns
 * and indexes, and the catalogue functions put them together into tables, databases and upgrade
 * lists. Those that return a reference build their object on the first call and hand out the same
 * one afterwards. The year file is split into a base template and ordered lists of later
 * additions; YilGuncelSema replays these on a copy in memory to get the layout of an upgraded
 * file. No database is opened here, so a change takes effect only through the code that reads
 * these descriptions.
 */
#include "core/Sema.h"

namespace core::sema {

namespace {

// These builders fill Kolon by position (name, type, size, empty text allowed), and `gerekli` and
// `otomatikSayi` keep their default false. A new member placed among the first four of Kolon would
// shift the values in each builder.
Kolon M(const QString& ad, int boyut, bool bos = true) { return {ad, Tur::Metin, boyut, bos}; }
Kolon N(const QString& ad, bool bos = true) { return {ad, Tur::Not, 0, bos}; }
// The false has to be spelled out: bosMetin defaults to true, which has a meaning for text and
// memo columns only.
Kolon L(const QString& ad) { return {ad, Tur::Uzun, 0, false}; }
Kolon I(const QString& ad) { return {ad, Tur::Tamsayi, 0, false}; }
Kolon B(const QString& ad) { return {ad, Tur::Bayt, 0, false}; }
Kolon D(const QString& ad) { return {ad, Tur::Cift, 0, false}; }
Kolon T(const QString& ad) { return {ad, Tur::Tarih, 0, false}; }
Kolon E(const QString& ad) { return {ad, Tur::EvetHayir, 0, false}; }

// The three flags are primary, unique and required. PK sets them all, TK makes a unique index that
// is neither primary nor required, and DZ an ordinary index that allows duplicates.
Indeks PK(const QString& ad, const QStringList& kolonlar) { return {ad, kolonlar, true, true, true}; }
Indeks TK(const QString& ad, const QStringList& kolonlar) { return {ad, kolonlar, false, true, false}; }
Indeks DZ(const QString& ad, const QStringList& kolonlar) { return {ad, kolonlar, false, false, false}; }

// The twelve columns of a parent's block of the general student row.
void ebeveyn(std::vector<Kolon>& k, const QString& on)
{
    // The prefix carries its own trailing underscore, so "Ogr_Baba_" gives Ogr_Baba_Adi. The order
    // of these calls is the column order in the table.
    k.push_back(M(on + "Adi", 30));
    k.push_back(M(on + "Meslek", 30));
    k.push_back(M(on + "Is_Adresi", 90));
    k.push_back(M(on + "IsAdres_PostaKodu", 8));
    k.push_back(M(on + "Is_Telefon", 20));
    k.push_back(M(on + "Fax", 20));
    k.push_back(M(on + "Soyadi", 30));
    k.push_back(M(on + "Cep_Telefon", 20));
    k.push_back(M(on + "Ev_Adresi", 90));
    k.push_back(M(on + "EvAdres_PostaKodu", 8));
    k.push_back(M(on + "Ev_Telefon", 20));
    k.push_back(M(on + "MernisNo", 20));
}

std::vector<Kolon> ogrenciGenelKolonlari()
{
    std::vector<Kolon> k = {
        L("Ogr_Konaklik_No"), M("Ogr_Soyadi", 50), M("Ogr_Adi", 50), L("Ogr_Numarasi"), M("Ogr_Turu", 1),
        M("Ogr_Sinif", 20), M("Ogr_Egitsel_Kol", 30), M("Ogr_Bolumu", 50), M("Ogr_Secmeli_Ders", 30),
        M("Ogr_YabanciDil", 30), M("Ogr_Kayit_Tarih", 8), M("Ogr_Nakildurumu", 2), M("Ogr_Adres", 60),
        M("Ogr_Semt", 30), M("Ogr_Il", 30), M("Ogr_Telefon", 20), M("Ogr_CepTelefon", 20),
        M("Ogr_Adres_PostaKodu", 8),
        // guardian
        M("Ogr_Veli_Soyadi", 30), M("Ogr_Veli_Adi", 30), M("Ogr_Veli_Is_Adresi", 90),
        M("Ogr_Veli_IsAdres_PostaKodu", 8), M("Ogr_Veli_Is_Telefon", 20), M("Ogr_Veli_Email", 40),
        M("Ogr_Veli_MernisNo", 20), M("Ogr_Veli_Yakinlik", 20), M("Ogr_Veli_Isi", 30),
        M("Ogr_Veli_Ev_Adresi", 90), M("Ogr_Veli_EvAdres_PostaKodu", 8), M("Ogr_Veli_Ev_Telefon", 20),
        M("Ogr_Veli_CepTelefon", 20), M("Ogr_Veli_Fax", 20),
        // schools before and after
        M("Ogr_Geldigi_Okul", 100), M("Ogr_Geldigi_Belge", 20), M("Ogr_Geldigi_Okul_No", 20),
        M("Ogr_Geldigi_Tarih", 8), M("Ogr_Geldigi_Sayi", 20), M("Ogr_Gittigi_Okul", 100),
        M("Ogr_Gittigi_Belge", 20), M("Ogr_Gittigi_Tarih", 8), M("Ogr_Gittigi_Sayi", 20),
        M("Ogr_Gittigi_OkuldakiNo", 20),
        // registry
        M("Ogr_Nufus_Cuzdan_Seri_No", 20), M("Ogr_Nufus_Baba_Adi", 30), M("Ogr_Nufus_Ana_Adi", 30),
        M("Ogr_Nufus_Dogum_Yeri", 30), M("Ogr_Nufus_Dogum_Tarih", 8), M("Ogr_Nufus_Medeni_Hali", 1),
        M("Ogr_Nufus_Cinsiyet", 1), M("Ogr_Nufus_Dini", 2), M("Ogr_Nufus_Kan_grubu", 2),
        M("Ogr_Nufus_Ili", 30), M("Ogr_Nufus_Ilce", 30), M("Ogr_Nufus_Uyrugu", 20),
        M("Ogr_Nufus_Mahalle_Koy", 30), M("Ogr_Nufus_Cilt", 10), M("Ogr_Nufus_Aile_Sira_No", 10),
        M("Ogr_Nufus_Sira_No", 10), M("Ogr_Nufus_Verildigi_Nufus", 30), M("Ogr_Nufus_Verilis_Nedeni", 10),
        M("Ogr_Nufus_Kayit_No", 20), M("Ogr_Nufus_Veris_Tarihi", 8), M("Ogr_MernisNo", 20),
    };
    // The 63 columns above are followed by 12 for the father, 12 for the mother and 11 more, 98 in
    // total. Counted from 0, the father's block starts at 63, the mother's at 75 and the tail at
    // 87. Code that reads by position depends on this, so new columns belong in the upgrade lists,
    // which append at the end.
    ebeveyn(k, "Ogr_Baba_");
    ebeveyn(k, "Ogr_Anne_");
    for (const Kolon& c : {M("Ogr_Yemek", 1), M("Ogr_Servis", 1), N("Ogr_Dusunceler"), M("Ogr_Anne_Sag", 1),
                           M("Ogr_Baba_Sag", 1), D("Ogr_Onceki_Ozursuz"), D("Ogr_Onceki_Ozurlu"),
                           M("Ogr_Tarama_Tarih1", 10), M("Ogr_Tarama_Tarih2", 10), M("Ogr_Tarama_Tarih3", 10),
                           M("Ogr_Tarama_Tarih4", 10)})
        k.push_back(c);
    return k;
}

Veritabani yilSablonu()
{
    Veritabani v;
    v.dosyaAdi = "KONAKLIK.mdx";
    // One row per student: the boarding number is the primary key here and in OgrenciGenel and
    // OgrenciDevamsizlik, which ties their rows together. The template declares no relation, so
    // the database itself does not keep them in step.
    v.tablolar.push_back({"OgrenciKonaklik",
                          {L("A_Ogr_Konaklik_No"), M("A_Ogr_Dershane", 1), M("A_Ogr_Evci", 1), M("A_Ogr_Yardim", 1),
                           M("A_Ogr_Bina_No", 5), M("A_Ogr_Kat_No", 5), M("A_Ogr_Oda_No", 10),
                           M("A_Ogr_Yatak_No", 10), M("A_Ogr_Dolap_No", 10), M("A_Ogr_Gittigi_Dershane", 50),
                           M("A_Ogr_Evci_Adres_1", 90), M("A_Ogr_Evci_Adres_2", 90), M("A_Ogr_Evci_Adres_3", 90),
                           D("A_Ogr_Yardim_Miktari"), M("A_Ogr_Ilgi_Alanlari", 255), L("A_Ogr_Okul_No"),
                           M("A_Ogr_Aldigi_Yardim", 255), L("A_Ogr_Kaldigi_Yil"), M("A_Ogr_Boyu", 5),
                           M("A_Ogr_Kilosu", 5), M("A_Ogr_Lens", 30), M("A_Ogr_Protez", 30), M("A_Ogr_Gozluk_No", 20),
                           M("A_Ogr_Gorme_Durumu", 50), M("A_Ogr_Penisilin", 50), M("A_Ogr_IsitmeDurumu", 50),
                           M("A_Ogr_Bedensel_Ozur", 50), M("A_Ogr_Hastalik_Aciklama", 255),
                           M("A_Ogr_Yasak_Ilaclar", 255), M("A_Ogr_Saglik_Aciklama", 255)},
                          {PK("PrimaryKey", {"A_Ogr_Konaklik_No"})}});
    // Only the boarding number is unique. The school number has an ordinary index, so two students
    // may share one, for instance from different schools. The remaining indexes serve reading by
    // first name, by surname, and by class then number.
    v.tablolar.push_back({"OgrenciGenel", ogrenciGenelKolonlari(),
                          {PK("PrimaryKey", {"Ogr_Konaklik_No"}), TK("Ogr_Konaklik_No", {"Ogr_Konaklik_No"}),
                           DZ("Idx_Ogr_Numarasi", {"Ogr_Numarasi"}), DZ("ogr_key_Ad", {"Ogr_Adi", "Ogr_Soyadi"}),
                           DZ("ogr_key_Soyad", {"Ogr_Soyadi", "Ogr_Adi"}),
                           DZ("ogr_key_Sinif_Numara", {"Ogr_Sinif", "Ogr_Numarasi"})}});
    v.tablolar.push_back({"OgrenciDevamsizlik", {L("D_Ogr_Konaklik_No"), N("D_Sabah")},
                          {PK("PrimaryKey", {"D_Ogr_Konaklik_No"})}});
    // There is no key, because a student may hold several items, even the same one twice. The
    // index by student comes from YilEkIndeksleri.
    v.tablolar.push_back({"OgrenciZimmet",
                          {L("Z_Ogr_Konaklik_No"), M("Z_Malzeme_Adi", 50), L("Z_Malzeme_Miktari"),
                           T("Z_Ogr_Aldigi_Tarih"), T("Z_Ogr_Teslim_Tarih"), L("Z_Teslim_Eden_No"),
                           M("Z_Aciklama", 255)},
                          {}});
    // A room is known by building, floor and room number together, so room 1 may exist on two
    // floors. The parts are text: "1" and "01" are different rooms.
    v.tablolar.push_back({"Oda",
                          {M("ODA_Bina_No", 5), M("ODA_Kat_No", 5), M("ODA_Oda_No", 10), M("ODA_Turu", 1),
                           I("ODA_Yatak_Sayisi"), I("ODA_DolapSayisi"), D("ODA_M2"), M("ODA_Aciklama", 250)},
                          {PK("PrimaryKey", {"ODA_Bina_No", "ODA_Kat_No", "ODA_Oda_No"})}});
    v.tablolar.push_back({"Okul", {L("Okul_No"), M("Okul_Adi", 100), M("Okul_Turu", 50)},
                          {PK("PrimaryKey", {"Okul_No"})}});
    // The definition is shared with the conversion of the old study-hall tables, so both make the
    // same layout.
    v.tablolar.push_back(EtutOgrencileriTablosu());
    v.tablolar.push_back({"Gorevli",
                          {L("G_Sicil_No"), M("G_Adi", 30), M("G_Soyadi", 30), M("G_Gorevi", 50), L("G_GorevYeri"),
                           M("G_Ev_Adres_1", 90), M("G_IL", 30), M("G_Ilce", 30), M("G_Ev_Tel", 15),
                           M("G_Cep_Tel", 15), M("G_EMail", 40)},
                          {PK("PrimaryKey", {"G_Sicil_No"})}});
    v.tablolar.push_back({"GorevYeri",
                          {L("GY_No"), M("GY_Adi", 255), M("GY_Bina_No", 5), M("GY_Kat_No", 5), M("GY_Oda_No", 10)},
                          {PK("PrimaryKey", {"GY_No"})}});
    v.tablolar.push_back({"NobetZaman", {L("NB_No"), M("NB_Zamani", 10), L("NB_Yeri_No")},
                          {PK("PrimaryKey", {"NB_No"})}});
    // The whole row is the key: a person may have several duties on one day, but the same
    // combination of date, type, slot and person is refused the second time.
    v.tablolar.push_back({"Nobet", {T("GR_Tarih"), M("GR_Turu", 1), L("GR_Nobet_No"), L("GR_No")},
                          {PK("PrimaryKey", {"GR_Tarih", "GR_Turu", "GR_Nobet_No", "GR_No"})}});
    return v;
}

// Linear search that returns the first match, or nullptr when there is none. The case folding does
// not depend on the locale, so "SABITBILGILER" finds "sabitbilgiler" on a Turkish system too. The
// pointer leads into the vector and is no longer valid once an element is added to it.
template <class T>
const T* adIle(const std::vector<T>& liste, const QString& ad)
{
    for (const T& x : liste)
        if (x.ad.compare(ad, Qt::CaseInsensitive) == 0) return &x;
    return nullptr;
}

}  // namespace

const Kolon* Tablo::kolon(const QString& a) const { return adIle(kolonlar, a); }
const Indeks* Tablo::indeks(const QString& a) const { return adIle(indeksler, a); }

const Tablo* Veritabani::tablo(const QString& a) const { return adIle(tablolar, a); }

Tablo YeniTablo::tablo() const
{
    // Works on a copy, so the description keeps the two column groups apart. The later columns go
    // behind those the statement makes, without a check for duplicates: ETUTSAAT comes out with 3
    // + 2 = 5 columns.
    Tablo t{ad, kolonlar, indeksler};
    for (const Kolon& k : ekKolonlar) t.kolonlar.push_back(k);
    return t;
}

// ---------------------------------------------------------------------------

const Veritabani& StartupSablonu()
{
    // SabitBilgilerIndex1() is called while this object is being built, which works because that
    // index is a function-local static too and is made on demand. Sb_Yil has 9 characters for a
    // year written "yyyy-yyyy". The index on the user name allows duplicates, so one user can have
    // many rows, such as one for each program node.
    static const Veritabani v{
        "Startup.mdx",
        {{"SabitBilgiler",
          {M("Sb_Yil", 9), M("Sb_OkulIsim", 200), M("Sb_Sehir", 50), M("Sb_Ilce", 50), M("Sb_OkulMuduru", 50),
           M("Sb_MudurYardimcisi", 50), I("Sb_Max_Kal_Yil"), E("Tamgunmu")},
          {PK("PrimaryKey", {"Sb_Yil"}), SabitBilgilerIndex1()}},
         {"Kullanicilar",
          {M("Usr_KullaniciAdi", 50), M("Usr_KullaniciSifre", 50), M("Usr_Program", 100), M("Usr_ProgramID", 10),
           E("Usr_Okuma"), E("Usr_Yazma")},
          {DZ("Usr_KullaniciAdi", {"Usr_KullaniciAdi"})}}},
        {}};
    return v;
}

const std::vector<EkKolon>& StartupEkKolonlari()
{
    static const std::vector<EkKolon> v = [] {
        std::vector<EkKolon> k;
        const QString t = "sabitbilgiler";
        k.push_back({t, E("SB_SerbestDolapAtama")});
        // The template already has this column as Tamgunmu. Since additions are made only when a
        // column is missing, the entry matters just for files without it.
        k.push_back({t, E("tamgunmu")});
        for (const QString& on : {QStringLiteral("SB_devamsiz"), QStringLiteral("SB_devamsizEt")})
            for (int i = 1; i <= 4; ++i) {
                // For the first prefix and i = 1 the pair is SB_devamsiz1_bas and
                // SB_devamsiz1_bit. Two prefixes, four steps and two ends make 16 columns.
                k.push_back({t, D(on + QString::number(i) + "_bas")});
                k.push_back({t, D(on + QString::number(i) + "_bit")});
            }
        for (int i = 1; i <= 4; ++i) k.push_back({t, M("SB_RESMIBASLIK" + QString::number(i), 50)});
        for (int i = 1; i <= 5; ++i) k.push_back({t, M("SB_ETUT" + QString::number(i) + "SAAT", 8)});
        k.push_back({t, I("SB_BARINKIZ")});
        k.push_back({t, I("SB_BARINERKEK")});
        return k;
    }();
    return v;
}

const std::vector<NullDoldurma>& StartupNullDoldurmalari()
{
    // The columns must exist before these fills run, so StartupEkKolonlari comes first. Only Null
    // is replaced; a value already entered stays. The text literals carry their own SQL quotes,
    // and '' is an empty text, which a column accepts only when bosMetin is set. The SB_devamsiz
    // columns have no fill, so their readers may meet Null in older rows.
    static const std::vector<NullDoldurma> v = {
        {"sabitbilgiler", "SB_RESMIBASLIK1", "''"},      {"sabitbilgiler", "SB_RESMIBASLIK2", "''"},
        {"sabitbilgiler", "SB_RESMIBASLIK3", "''"},      {"sabitbilgiler", "SB_RESMIBASLIK4", "''"},
        {"sabitbilgiler", "SB_ETUT1SAAT", "'19:00'"},    {"sabitbilgiler", "SB_ETUT2SAAT", "'20:00'"},
        {"sabitbilgiler", "SB_ETUT3SAAT", "'10:30'"},    {"sabitbilgiler", "SB_ETUT4SAAT", "'07:00'"},
        {"sabitbilgiler", "SB_ETUT5SAAT", "'13:00'"},
    };
    return v;
}

const YeniTablo& EtutSaatTablosu()
{
    // The table is described twice, once as SQL and once as columns and indexes, and the two must
    // be changed together, as in the other YeniTablo entries. Text columns made by the statement
    // are marked as refusing empty text, while those added afterwards accept it. The key holds one
    // row for each period, school and year.
    static const YeniTablo t{
        "ETUTSAAT",
        "CREATE TABLE ETUTSAAT (ETUT_ID Long,OKUL_NO Long, ETUT_YIL Text(9), "
        "CONSTRAINT EtutNDX PRIMARY KEY (ETUT_ID, OKUL_NO, ETUT_YIL));",
        {L("ETUT_ID"), L("OKUL_NO"), M("ETUT_YIL", 9, false)},
        {PK("EtutNDX", {"ETUT_ID", "OKUL_NO", "ETUT_YIL"})},
        {M("ETUT_BASLIK", 100), M("ETUT_SAAT", 8)}};
    return t;
}

const Tablo& KurumlarTablosu()
{
    static const Tablo t{"Kurumlar", {L("Kurum_Kodu"), M("Kurum_Adi", 100), M("Kurum_Aciklama", 100)},
                         {DZ("index1", {"Kurum_Kodu"})}};
    return t;
}

const Indeks& SabitBilgilerIndex1()
{
    // School name comes first, so a search has to give the name and then the year; the year alone
    // cannot use this index. "Sb_yil" means the column Sb_Yil, as Jet ignores case in names.
    static const Indeks i = DZ("index1", {"Sb_OkulIsim", "Sb_yil"});
    return i;
}

// ---------------------------------------------------------------------------

const Veritabani& YilSablonu()
{
    static const Veritabani v = yilSablonu();
    return v;
}

const std::vector<EkKolon>& YilEkKolonlari1()
{
    // The order decides where new columns stand in an upgraded file, so entries should be added at
    // the end. Ogr_Mernis_No is a different column from the template's Ogr_MernisNo: the
    // underscore makes the names differ and both remain. A_ogr_yatak_no2 is a Long, although
    // A_Ogr_Yatak_No in the same table is text. The amounts from A_Ogr_Harclik onward are Long
    // here, so they hold whole numbers only.
    static const std::vector<EkKolon> v = {
        {"OgrenciDevamsizlik", N("D_Oglen")},
        {"Oda", B("ODA_CINSIYET")},
        {"OgrenciGenel", L("Ogr_BolumNo")},
        {"OgrenciGenel", L("Ogr_AlanNo")},
        {"OgrenciGenel", M("Ogr_Dali", 50)},
        {"OgrenciGenel", M("Ogr_Mernis_No", 50)},
        {"OgrenciKonaklik", B("A_DPYHAKTIPI")},
        {"OgrenciKonaklik", M("A_EVCIAKRABALIKDERECE", 20)},
        {"Nobet", B("GR_GorevliTuru")},
        {"Nobet", B("GR_NobetSaati")},
        {"Nobet", T("GR_NobetSaataraligi1")},
        {"Nobet", T("GR_NobetSaataraligi2")},
        {"OgrenciGenel", M("Basari_Don_1", 50)},
        {"OgrenciGenel", M("Basari_Don_2", 50)},
        {"OgrenciGenel", M("OdulCeza_Don_1", 50)},
        {"OgrenciGenel", M("OdulCeza_Don_2", 50)},
        {"OgrenciGenel", M("Ogr_Evci_TelNo", 50)},
        {"OgrenciGenel", M("Ogr_Yatak_No", 50)},
        {"OgrenciKonaklik", M("A_Ogr_Ayrilma_Tarihi", 50)},
        {"OgrenciKonaklik", M("A_Ogr_Ayrilma_Nedeni", 100)},
        {"OgrenciKonaklik", L("A_Ogr_Harclik")},
        {"OgrenciKonaklik", L("A_Ogr_Ogrenim_Harci")},
        {"OgrenciKonaklik", L("A_Ogr_Burs")},
        {"OgrenciKonaklik", L("A_Ogr_Beslenme_Gideri")},
        {"OgrenciKonaklik", L("A_Ogr_Kitap_Kirtasiye_Gideri")},
        {"OgrenciKonaklik", L("A_Ogr_Diger_Giderler")},
        {"OgrenciKonaklik", L("A_ogr_donembir")},
        {"OgrenciKonaklik", L("A_ogr_donemiki")},
        {"OgrenciKonaklik", L("A_ogr_donemuc")},
        {"OgrenciKonaklik", L("A_ogr_donemdort")},
        {"OgrenciKonaklik", L("A_ogr_yatak_no2")},
        {"OgrenciGenel", M("Ogr_EtutTarama_Tarih1", 8)},
        {"OgrenciGenel", M("Ogr_EtutTarama_Tarih2", 8)},
        {"OgrenciGenel", M("Ogr_EtutTarama_Tarih3", 8)},
        {"OgrenciGenel", M("Ogr_EtutTarama_Tarih4", 8)},
    };
    return v;
}

const std::vector<EkKolon>& YilGenisletilenKolonlar()
{
    // EkKolon is used here for columns that already exist and only change size. The template has
    // both at 50 characters with empty text allowed, so the step concerns older files and
    // YilGuncelSema does not need it.
    static const std::vector<EkKolon> v = {{"OgrenciGenel", M("Ogr_Bolumu", 50)}, {"Okul", M("Okul_Turu", 50)}};
    return v;
}

const std::vector<YeniTablo>& YilVodTablolari()
{
    // The statements make only a core of columns and the rest are added one by one, so a table
    // that exists in a shorter form gets the same additions. SMSDetay ends with 2 + 9 = 11
    // columns. A_Ogr_Konaklik_No is a Long in SMSDetay but text of 40 in SMSLog, so comparing the
    // two needs a conversion. SabitBilgiler is not the settings table of Startup.mdb, despite the
    // equal name.
    static const std::vector<YeniTablo> v = {
        {"SabitBilgiler",
         "CREATE TABLE SabitBilgiler(GSM_Number LONG, GSM_Prefix LONG, SMS_Paket LONG)",
         {L("GSM_Number"), L("GSM_Prefix"), L("SMS_Paket")},
         {},
         {M("Ulke_Kodu", 6), M("SMSUser", 50), M("SMSPass", 50)}},
        {"SMSDetay",
         "CREATE TABLE SMSDetay (A_Ogr_Konaklik_No LONG, OgrNo LONG)",
         {L("A_Ogr_Konaklik_No"), L("OgrNo")},
         {},
         {M("SessionID", 20), M("Ad", 30), M("Soyad", 30), M("Sinif", 10), M("Velistatu", 1), M("Telefon", 25),
          M("Mesaj", 250), M("Sonuc", 1), M("MebsisNo", 15)}},
        {"SMSLog",
         "CREATE TABLE SMSLog(A_Ogr_Konaklik_No TEXT(40), MesajMethod BYTE, Tarih DATE, MesajSayisi LONG, "
         "ProgramKodu BYTE)",
         {M("A_Ogr_Konaklik_No", 40, false), B("MesajMethod"), T("Tarih"), L("MesajSayisi"), B("ProgramKodu")},
         {},
         {M("SessionID", 20), M("MesajTuru", 5), M("Sonuc", 1), M("AktifDonem", 10)}},
    };
    return v;
}

const QStringList& YilDoubleYedekKolonlari()
{
    // The same eleven names are in YilEkKolonlari1 as Long columns of OgrenciKonaklik. A Double is
    // therefore made only where that step left a column missing, and code reading these columns
    // has to accept either type.
    static const QStringList v = {"A_Ogr_Harclik",  "A_Ogr_Ogrenim_Harci", "A_Ogr_Burs", "A_Ogr_Beslenme_Gideri",
                                  "A_Ogr_Kitap_Kirtasiye_Gideri", "A_Ogr_Diger_Giderler", "A_ogr_donembir",
                                  "A_ogr_donemiki", "A_ogr_donemuc", "A_ogr_donemdort", "A_ogr_yatak_no2"};
    return v;
}

const std::vector<EkKolon>& YilEkKolonlari2()
{
    // None of these columns has a fill in YilNullDoldurmalari, so rows that existed before the
    // upgrade hold Null in them.
    static const std::vector<EkKolon> v = {
        {"OgrenciKonaklik", D("A_Ogr_TahakkukToplami")}, {"Okul", M("Okul_Il", 50)},
        {"Okul", M("Okul_Ilce", 50)},                    {"Okul", M("E_Posta", 50)},
        {"Okul", M("Telefon", 50)},                      {"OgrenciGenel", B("Ogr_BabaMaddiDurum")},
    };
    return v;
}

const std::vector<NullDoldurma>& YilNullDoldurmalari()
{
    // The columns filled here come from YilEkKolonlari1, which has to run first.
    // GR_NobetSaataraligi1 and 2 are date columns: a 0 in them is Jet's zero date, midnight on
    // 30.12.1899, so it reads as the time 00:00 and not as a missing value.
    static const std::vector<NullDoldurma> v = {
        {"Oda", "ODA_CINSIYET", "0"},
        {"OgrenciGenel", "Ogr_BolumNo", "0"},
        {"OgrenciGenel", "Ogr_AlanNo", "0"},
        {"OgrenciKonaklik", "A_DPYHAKTIPI", "0"},
        {"OgrenciKonaklik", "A_EVCIAKRABALIKDERECE", "''"},
        {"Nobet", "GR_GorevliTuru", "0"},
        {"Nobet", "GR_NobetSaati", "0"},
        {"Nobet", "GR_NobetSaataraligi1", "0"},
        {"Nobet", "GR_NobetSaataraligi2", "0"},
    };
    return v;
}

const YeniTablo& EtutDevamTablosu()
{
    // The statement declares no key, so several rows for one student, day and period are possible.
    // The empty index list stays as it is because it mirrors the statement; the index is added
    // separately by EtutDevamIndeksi.
    static const YeniTablo t{
        "ETUTDEVAM",
        "CREATE TABLE ETUTDEVAM (LNGOGRNO LONG, TXTTARIH TEXT(8), LNGETUTNO LONG, TXTSAAT TEXT(8), "
        "TXTDEVAMSIZLIKTURU TEXT(1), TXTACIKLAMA Text(50),LNGODANO LONG)",
        {L("LNGOGRNO"), M("TXTTARIH", 8, false), L("LNGETUTNO"), M("TXTSAAT", 8, false),
         M("TXTDEVAMSIZLIKTURU", 1, false), M("TXTACIKLAMA", 50, false), L("LNGODANO")},
        {},
        {}};
    return t;
}

const Indeks& EtutDevamIndeksi()
{
    // The student comes first, so the index serves a search by student or by student and date
    // range, but not by date alone. TXTTARIH is text, so a range follows the calendar only if the
    // stored form begins with the year.
    static const Indeks i = DZ("OgrTarih", {"LNGOGRNO", "TXTTARIH"});
    return i;
}

const YeniTablo& BolumlerTablosu()
{
    // The school number leads the key, so numbering can start again for each school: (1, 1) and
    // (2, 1) stand side by side. Text without a length is 255 characters in Jet, hence the 255
    // below. ALANLAR is built the same way.
    static const YeniTablo t{
        "BOLUMLER",
        "CREATE TABLE BOLUMLER (LNGOKULNO Long, LNGBOLUMSIRA Long, TXTBOLUMACIKLAMA Text, "
        "CONSTRAINT BolumlerNDX PRIMARY KEY (LNGOKULNO, LNGBOLUMSIRA));",
        {L("LNGOKULNO"), L("LNGBOLUMSIRA"), M("TXTBOLUMACIKLAMA", 255, false)},
        {PK("BolumlerNDX", {"LNGOKULNO", "LNGBOLUMSIRA"})},
        {}};
    return t;
}

const YeniTablo& AlanlarTablosu()
{
    static const YeniTablo t{
        "ALANLAR",
        "CREATE TABLE ALANLAR (LNGOKULNO Long,LNGALANSIRA Long,  TXTALANACIKLAMA Text, "
        "CONSTRAINT AlanlarNDX PRIMARY KEY (LNGOKULNO, LNGALANSIRA));",
        {L("LNGOKULNO"), L("LNGALANSIRA"), M("TXTALANACIKLAMA", 255, false)},
        {PK("AlanlarNDX", {"LNGOKULNO", "LNGALANSIRA"})},
        {}};
    return t;
}

const std::vector<EkKolon>& YilEkKolonlari3()
{
    // Ogr_Turu is already in the template, so YilGuncelSema skips it and keeps its place near the
    // start of OgrenciGenel; only an older file gets it at the end.
    static const std::vector<EkKolon> v = {{"OgrenciKonaklik", M("A_Ogr_EvciDonus", 1)},
                                           {"OgrenciKonaklik", M("A_Ogr_EvciCikis", 1)},
                                           {"OgrenciGenel", M("Ogr_Turu", 1)}};
    return v;
}

const Tablo& EvciIzinleriTablosu()
{
    // The key allows one leave per student and departure date; a second one with the same date is
    // refused. The date due back and the actual return date are separate columns, and the times
    // are text of 5 characters, as in "18:30".
    static const Tablo t{"EvciIzinleri",
                         {L("Konaklik_No"), M("Cikti", 1), T("CikisTarihi"), M("CikisSaati", 5), M("Dondu", 1),
                          T("DonulecekTarih"), T("DonusTarihi"), M("DonusSaati", 5)},
                         {PK("INX", {"Konaklik_No", "CikisTarihi"})}};
    return t;
}

const std::vector<EkIndeks>& YilEkIndeksleri()
{
    // One column each: the rows of one number come in the order they were
    // written, as they did when the whole table was read.
    static const std::vector<EkIndeks> v = {
        // The items screen counts each student's items; the student form
        // lists them and removes one by its date; the archive, the year
        // transfer and renumbering move them with the student.
        {"OgrenciZimmet", DZ("Z_Ogrenci", {"Z_Ogr_Konaklik_No"})},
        // The student's study-hall seat, read, moved and deleted with him
        // (the key begins with the hall).
        {"EtutOgrencileri", DZ("Etud_Ogrenci", {"Etud_Konaklik_No"})},
    };
    return v;
}

const Tablo& EtutOgrencileriTablosu()
{
    // The key stops a student from being entered twice in one hall but not from having a seat in
    // two. Since it starts with the hall, a search by student alone cannot use it.
    static const Tablo t{"EtutOgrencileri",
                         {M("Etud_Bina_No", 5, false), M("Etud_Kat_No", 5, false), M("Etud_Oda_No", 10, false),
                          L("Etud_Konaklik_No"), L("Etud_Sira"), B("Etud_Sinif_Baskani")},
                         {PK("INX", {"Etud_Bina_No", "Etud_Kat_No", "Etud_Oda_No", "Etud_Konaklik_No"})}};
    return t;
}

const Tablo& TakvimTablosu()
{
    static const Tablo t{"Sb_Takvim", {N("Takvim_Gun"), N("Takvim_Tatil"), N("Takvim_Kilit")}, {}};
    return t;
}

QString EskiIliskiAdi()
{
    return QStringLiteral("{E858FC0B-05DF-11D6-BECF-0080AD777669}");
}

Veritabani YilGuncelSema()
{
    // The template is a shared constant, so the work is done on a copy, under the name of the live
    // file. The order below follows the upgrade steps, because it fixes the positions of columns
    // and tables. Null fills are left out, as they change rows and not the layout.
    Veritabani v = YilSablonu();
    v.dosyaAdi = "KONAKLIK.MDB";
    // Adds each listed column to its table, matched without regard to case. An existing column
    // keeps its type and size, and an entry whose table is not in `v` yet is dropped silently, so
    // a table has to be added before a list that names it. The pointer `t` stays valid because
    // only a table's columns grow here, not the list of tables.
    const auto ekle = [&v](const std::vector<EkKolon>& liste) {
        for (const EkKolon& e : liste) {
            Tablo* t = nullptr;
            for (Tablo& x : v.tablolar)
                if (x.ad.compare(e.tablo, Qt::CaseInsensitive) == 0) t = &x;
            if (t && !t->kolon(e.kolon.ad)) t->kolonlar.push_back(e.kolon);
        }
    };
    ekle(YilEkKolonlari1());
    // These entries already include their later columns, since tablo() joins both groups.
    for (const YeniTablo& y : YilVodTablolari()) v.tablolar.push_back(y.tablo());
    ekle(YilEkKolonlari2());
    v.tablolar.push_back(EtutDevamTablosu().tablo());
    // back() is ETUTDEVAM only directly after the line above; a table added between them would
    // receive the index instead.
    v.tablolar.back().indeksler.push_back(EtutDevamIndeksi());
    v.tablolar.push_back(BolumlerTablosu().tablo());
    v.tablolar.push_back(AlanlarTablosu().tablo());
    ekle(YilEkKolonlari3());
    v.tablolar.push_back(EvciIzinleriTablosu());
    // Runs last, when the tables it names are present. There is no check for an index of the same
    // name, so an index listed here must not be in the template as well.
    for (const EkIndeks& e : YilEkIndeksleri())
        for (Tablo& t : v.tablolar)
            if (t.ad.compare(e.tablo, Qt::CaseInsensitive) == 0) t.indeksler.push_back(e.indeks);
    return v;
}

// ---------------------------------------------------------------------------

const Veritabani& VodSema()
{
    // SMSLog is the primary side of SMSSession, and a relation needs a unique index there, hence
    // TK on SessionID. 256 alone leaves the relation enforced and without cascading deletes: a log
    // row must exist before its details are written, and can be deleted only after them. A changed
    // SessionID is carried into SMSDetay. KayitID of SMSDetay is written out as a full Kolon
    // because the short builders cannot set the autonumber flag.
    static const Veritabani v{
        "VOD.mdb",
        {{"SabitBilgiler",
          {M("Ulke_Kodu", 6), I("GSM_Number"), I("GSM_Prefix"), M("SMSUser", 50), M("SMSPass", 50), I("SMS_Paket")},
          {}},
         {"SMSLog",
          {M("KayitID", 40, false), M("SessionID", 20), M("MesajTuru", 5), B("MesajMethod"), T("Tarih"),
           I("MesajSayisi"), B("ProgramKodu"), M("AktifKurum", 1), M("AktifDonem", 10), M("Sonuc", 1)},
          {TK("Index", {"SessionID"})}},
         {"SMSDetay",
          {Kolon{"KayitID", Tur::Uzun, 0, false, false, true}, M("SessionID", 20), L("OgrNo"), M("Ad", 30),
           M("Soyad", 30), M("Sinif", 10), M("VeliStatu", 1), M("Telefon", 25), M("Mesaj", 250), M("Sonuc", 1)},
          {}}},
        {{"SMSSession", "SMSLog", "SMSDetay", {"SessionID"}, {"SessionID"}, 256}}};
    return v;
}

const std::vector<EkKolon>& VodEkKolonlari()
{
    // SMS_Paket is already in VodSema, so a newly made file gains the other six of these seven
    // columns. They go behind the columns listed there, in this order.
    static const std::vector<EkKolon> v = {
        {"SMSDetay", M("MebsisNo", 15)},          {"SabitBilgiler", I("SMS_Paket")},
        {"SabitBilgiler", I("SMS_Long")},         {"SMSDetay", I("Prg_Turu")},
        {"SMSLog", I("Prg_Turu")},                {"SabitBilgiler", E("Kontoru_Bitenlere_Gonder")},
        {"SabitBilgiler", I("KontorSayisi")},
    };
    return v;
}

const Veritabani& SerbestListelerSema()
{
    // The two tables share Meb_Listeler_Liste_Adi, but no relation or key links them, so the file
    // does not carry a renamed or deleted list from one to the other. The margins are text of 5
    // characters and need converting before use.
    static const Veritabani v{
        "SerbestListeler.mdb",
        {{"SerbestListeler",
          {M("Meb_Listeler_Liste_Adi", 50, false), M("Meb_Listeler_Tablo_Adi", 30, false),
           M("Meb_Listeler_Alan_Adi", 50, false), M("Meb_Listeler_Ilk_Deger", 50), M("Meb_Listeler_Son_Deger", 50),
           E("Meb_Listeler_Sayfa_Sutunu"), M("Meb_Listeler_Sutun_Baslik", 22), I("Meb_Listeler_Sira_No")},
          {}},
         {"DokumOzellikleri",
          {M("Meb_Listeler_Liste_Adi", 50, false), M("Ust_Baslik", 100), E("Ust_Baslik_Her_Sayfaya"),
           M("Alt_Baslik", 100), E("Alt_Baslik_Her_Sayfaya"), E("Tarih_Her_Sayfaya"), M("Sol_Bosluk", 5),
           M("Sag_Bosluk", 5), M("Ust_Bosluk", 5), M("Alt_Bosluk", 5), E("Cizelge_Ortalansin"),
           E("Sira_No_Verilsin"), E("Liste_Basliklari_Kullanilsin"), E("Liste_Basliklari_Her_Sayfaya"),
           E("Sayfa_No_Var"), E("Ust_Sayfa_No_Var"), E("Alt_Sayfa_No_Var"), M("Kagit_Turu", 2, false)},
          {}}},
        {}};
    return v;
}

// ---------------------------------------------------------------------------

const Veritabani& OkulStartupSema()
{
    // This sabitbilgiler belongs to the school program and differs from the one in StartupSablonu:
    // its columns are other ones, and its index1 is unique and covers school code and year.
    static const Veritabani v{
        "Startup.mdb",
        {{"sabitbilgiler",
          {M("SB_Okul_Kodu", 5), M("SB_DERS_YILI", 9), M("SB_OKUL_ADI", 150), M("SB_IlAdi", 50),
           M("SB_IlceAdi", 50), M("SB_Somestir", 1), M("SB_Mufredat", 1), M("SB_Donem1_BasTarih", 8),
           M("SB_Donem1_BitTarih", 8), M("SB_Donem2_BasTarih", 8), M("SB_Donem2_BitTarih", 8), N("SB_Takvim")},
          {TK("index1", {"SB_Okul_Kodu", "SB_DERS_YILI"})}}},
        {}};
    return v;
}

const Veritabani& VtlSema()
{
    static const Veritabani v{
        "Vtl.mdb",
        {{"Vtl_Ogretmen",
          {M("Vtl_Ogrt_Soyadi", 50), M("Vtl_Ogrt_Adi", 50), M("Vtl_Ogrt_Gorevden_Ayrilis_Acik", 100),
           M("Vtl_Ogrt_MernisNo", 11)},
          {DZ("Vtl_Ogrt_Gorevden_Ayrilis_Acik", {"Vtl_Ogrt_Gorevden_Ayrilis_Acik"})}}},
        {}};
    return v;
}

namespace {

std::vector<Kolon> ogrenciMainKolonlari()
{
    // Column widths differ from OgrenciGenel: Ogr_Adi has 30 characters here and 50 there,
    // Ogr_Sinif 10 and 20. A copy in the other direction could therefore be too long.
    std::vector<Kolon> k = {
        L("Ogr_Numarasi"), M("Ogr_Adi", 30), M("Ogr_Soyadi", 30), M("Ogr_Sinif", 10), M("Ogr_MernisNo", 20),
        M("Ogr_YabanciDil", 30), M("Ogr_Veli_Yakinlik", 20), M("Ogr_VeliTuru", 1),
        M("Ogr_Nufus_Uyrugu", 15), M("Ogr_Nufus_Baba_Adi", 30), M("Ogr_Nufus_Ana_Adi", 30),
        M("Ogr_Nufus_Cinsiyet", 1), M("Ogr_Nufus_Ili", 20), M("Ogr_Nufus_Ilce", 20),
        M("Ogr_Nufus_Mahalle_Koy", 20), M("Ogr_Nufus_Kayit_No", 20), M("Ogr_Nufus_Dogum_Yeri", 20),
        M("Ogr_Nufus_Veris_Tarihi", 8), M("Ogr_Nufus_Dogum_Tarih", 8), M("Ogr_Nufus_Cilt", 10),
        M("Ogr_Nufus_Aile_Sira_No", 10), M("Ogr_Nufus_Sira_No", 10), M("Ogr_Nufus_Medeni_Hali", 1),
        M("Ogr_Nufus_Dini", 1), M("Ogr_Nufus_Kan_grubu", 1),
    };
    // Seven common columns and two special ones for each of three people make 27. The guardian
    // comes first, then mother and father, whereas OgrenciGenel has the father before the mother.
    for (const QString& on : {QStringLiteral("Ogr_Veli_"), QStringLiteral("Ogr_Anne_"), QStringLiteral("Ogr_Baba_")}) {
        for (const Kolon& c : {M(on + "MernisNo", 11), M(on + "Adi", 30), M(on + "Soyadi", 20),
                               M(on + "Is_Telefon", 20), M(on + "Ev_Telefon", 20), M(on + "Email", 40),
                               M(on + "Egitim_Durumu", 20)})
            k.push_back(c);
        // The guardian's job and mobile number are named Isi and CepTelefon, the parents' Meslek
        // and Cep_Telefon. Code that builds these names from a prefix needs the same distinction.
        if (on == "Ogr_Veli_") {
            k.push_back(M("Ogr_Veli_Isi", 20));
            k.push_back(M("Ogr_Veli_CepTelefon", 20));
        } else {
            k.push_back(M(on + "Meslek", 30));
            k.push_back(M(on + "Cep_Telefon", 20));
        }
    }
    for (const Kolon& c :
         {M("ogr_bolumu", 50), M("ogr_yatili", 1), M("Ogr_Seviye", 5), M("Ogr_Adres", 60), M("Ogr_Telefon", 20),
          M("Ogr_CepTelefon", 20), M("Ogr_Semt", 30), M("Ogr_Il", 30), M("Ogr_Secmeli_Ders", 30),
          M("ogr_egitsel_kol", 30), M("Ogr_nakildurumu", 2), M("Ogr_Kayit_Tarih", 8), M("Ogr_Geldigi_Okul", 100),
          M("Ogr_Gittigi_Okul", 100), M("Ogr_Geldigi_Belge", 20), M("ogr_gittigi_belge", 20),
          M("ogr_geldigi_okul_no", 20), M("Ogr_Geldigi_Sayi", 20), M("Ogr_Gittigi_Sayi", 20),
          M("Ogr_Gittigi_OkuldakiNo", 20), M("Ogr_Geldigi_Tarih", 8), M("Ogr_Gittigi_Tarih", 8),
          M("Ogr_Veli_Ev_Adresi", 90), M("Ogr_Veli_Is_Adresi", 90), M("Ogr_Baba_Is_Adresi", 90),
          M("Ogr_Baba_Ev_Adresi", 90), M("Ogr_Anne_Is_Adresi", 90), M("Ogr_Anne_Ev_Adresi", 90),
          M("Ogr_Veli_Fax", 20), M("Ogr_Baba_Fax", 20), M("Ogr_Anne_Fax", 20), M("Ogr_Adres_PostaKodu", 8),
          M("Ogr_Veli_EvAdres_PostaKodu", 8), M("Ogr_Veli_IsAdres_PostaKodu", 8),
          M("Ogr_Baba_EvAdres_PostaKodu", 8), M("Ogr_Baba_IsAdres_PostaKodu", 8),
          M("Ogr_Anne_EvAdres_PostaKodu", 8), M("Ogr_Anne_IsAdres_PostaKodu", 8), M("Ogr_Yemek", 1),
          M("Ogr_Servis", 1), N("Ogr_Dusunceler"), M("ogr_burslu", 1), M("ogr_parali_yatili", 1),
          N("Ogr_Fld_Crypt")})
        k.push_back(c);
    // Further columns of the protected lists, for the decipher.
    for (const QString& ad :
         {QStringLiteral("Ogr_Diploma_Notu"), QStringLiteral("Ogr_Askerlik_Subesi"),
          QStringLiteral("Ogr_Veli_Gelir_Duzeyi"), QStringLiteral("Ogr_Anne_Gelir_Duzeyi"),
          QStringLiteral("Ogr_Baba_Gelir_Duzeyi"), QStringLiteral("Ogr_Veli_Turu"),
          QStringLiteral("Ogr_Acil_Sehirici_Yakin_Adi"), QStringLiteral("Ogr_Acil_Sehirici_Yakin_Adresi"),
          QStringLiteral("Ogr_Diploma_Puani"), QStringLiteral("Ogr_Sehir_Ici_Isim"),
          QStringLiteral("Ogr_Sehir_Ici_Adres"), QStringLiteral("Ogr_Sehir_Ici_Tel"),
          QStringLiteral("Ogr_Sehir_Disi_Isim"), QStringLiteral("Ogr_Sehir_Disi_Adres"),
          QStringLiteral("Ogr_Sehir_Disi_Tel")})
        k.push_back(M(ad, 50));
    // The result has 25 + 27 + 44 + 15 = 111 columns. Ogr_Veli_Turu from the last group and
    // Ogr_VeliTuru from the first are two separate columns.
    return k;
}

}  // namespace

const Veritabani& OgrenciSema()
{
    // OgrenciMAin, OgrenciDiger, OgrenciNotlar and OgrenciDevam hold number, surname and first
    // name, and their indexes contain these three in that order, in OgrenciNotlar after the lesson
    // code. None of the four is unique and no relation joins them. The names have 20 characters in
    // OgrenciNotlar but 30 in the others, so a longer name cannot match there in full. The
    // afternoon column is D_Ogle here, while the year file calls its own D_Oglen.
    static const Veritabani v{
        "Ogrenci.mdb",
        {{"OgrenciMAin", ogrenciMainKolonlari(), {DZ("Ogr_key_Numara", {"Ogr_Numarasi", "Ogr_Soyadi", "Ogr_Adi"})}},
         {"OgrenciDiger",
          {L("Ogr_Numarasi"), M("Ogr_Adi", 30), M("Ogr_Soyadi", 30), M("ogr_diger_mernisno", 11),
           M("ogr_diger_adi", 30), M("ogr_diger_soyadi", 20), M("ogr_diger_yakinlik", 20),
           M("ogr_diger_is_telefon", 20), M("ogr_diger_ev_telefon", 20), M("ogr_diger_cep_telefon", 20),
           M("ogr_diger_meslek", 30), M("ogr_diger_is_adresi", 90), M("ogr_diger_is_adresi_postakodu", 8),
           M("ogr_diger_ev_adresi_postakodu", 8), M("ogr_diger_fax", 20), M("ogr_diger_email", 40),
           M("ogr_diger_egitim_durumu", 20), M("ogr_diger_gelir_duzeyi", 20), N("Ogr_Fld_Crypt")},
          {DZ("Ogr_Key_Numara", {"Ogr_Numarasi", "Ogr_Soyadi", "Ogr_Adi"})}},
         {"Siniflar",
          {M("S_Sinifkod", 10), M("S_Sinif_Ogretmeni", 30), M("S_Mudur_Yardimcisi", 30), M("S_Seviye", 20)},
          {PK("PrimaryKey", {"S_Sinifkod"})}},
         {"sinifdersleri",
          {M("Sd_Sinifkod", 10), M("Sd_Derskod", 10), M("Sd_Dersadi", 30), I("Sd_Haftalik_Derssaati"),
           M("Sd_Ders_Ogretmeni", 30), M("Sd_Secmeli_Ders_Kodu", 1), I("Sd_Takdir_Tesekkur_Siniri"),
           I("Sd_Basari_Siniri"), I("Sd_Karne_Sirasi"), I("Sd_Sira")},
          {PK("PrimaryKey", {"Sd_Sinifkod", "Sd_Derskod"})}},
         {"OgrenciNotlar",
          {M("N_Derskodu", 5), L("N_Ogr_Numarasi"), M("N_Ogr_Adi", 20), M("N_Ogr_Soyadi", 20), M("N_Dersadi", 30),
           I("N_Derssaati"), M("N_Som1_Yazili", 12), M("N_Som1_Sozlu", 9), M("N_Som1_Odev", 15),
           M("N_Som1_Proje", 6), D("N_Som1_Ortalama"), N("Not_Fld_Crypt")},
          {DZ("N_Index", {"N_Derskodu", "N_Ogr_Numarasi", "N_Ogr_Soyadi", "N_Ogr_Adi"})}},
         {"OgrenciDevam",
          {L("D_Ogr_Numarasi"), M("D_OGR_ADI", 30), M("D_OGR_SOYADI", 30), N("D_Sabah"), N("D_Ogle")},
          {DZ("D_Index", {"D_Ogr_Numarasi", "D_OGR_SOYADI", "D_OGR_ADI"})}}},
        {}};
    return v;
}

const Veritabani& TelnotuSema()
{
    // There is one row per TCKimlikNo, with a separate yes/no mark for each of the four warnings.
    // OgrenciNo is a Double here, while the student numbers in OgrenciSema are Long.
    static const Veritabani v{
        "Telnotu.Mdb",
        {{"DevamsizlikUyarilari",
          {M("TCKimlikNo", 20), D("OgrenciNo"), D("ToplamDevamsizlik"), E("Uyari1Gonderildi"),
           E("Uyari2Gonderildi"), E("Uyari3Gonderildi"), E("Uyari4Gonderildi")},
          {PK("PrimaryKey", {"TCKimlikNo"})}}},
        {}};
    return v;
}

}  // namespace core::sema
