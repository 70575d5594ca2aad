/*
 * Holds fixed tables about the student columns and turns a column name into its caption, type
 * word, choices or stored values. The column list feeds the source query, and the catalogue comes
 * from running that query without rows and captioning each field it describes. The list builder in
 * ListeSorgusu.cpp admits column names by the same list, reuses the same joins and converts its
 * text filters here. Column names are matched without regard to case, because the tables spell the
 * same column in different ways. The tables are function-local statics, built at first use and
 * only read afterwards.
 */
#include "freelist/AlanKatalogu.h"

#include "core/Tarih.h"

#include <QHash>
#include <QRegularExpression>

namespace freelist {

namespace {

bool ayni(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// A null `ilkKod` selects the coding: with a code there the field is two-valued, and with null the
// stored code is the position of the choice in `secenekler`. Both code pointers must therefore be
// set or left null together.
struct KodluAlan {
    const char16_t* alan;
    QStringList secenekler;
    // Two-valued fields: the code of the first choice, the code of anything else.
    const char16_t* ilkKod;
    const char16_t* digerKod;
};

const std::vector<KodluAlan>& kodluAlanlar()
{
    // The order of the choices is part of the stored data: a choice inserted in a position-coded
    // list shifts the code of those after it. No such list has more than nine entries, so the
    // codes stay single digits and compare as text in the same order as their positions.
    static const std::vector<KodluAlan> t = {
        {u"Ogr_Nufus_Cinsiyet", {QStringLiteral("ERKEK"), QStringLiteral("KIZ")}, u"E", u"K"},
        {u"Ogr_Nufus_Medeni_Hali", {QStringLiteral("BEKAR"), QStringLiteral("EVLİ")}, u"B", u"E"},
        {u"Ogr_Nufus_Kan_grubu",
         {QString(), QStringLiteral("A (Rh+)"), QStringLiteral("A (Rh-)"), QStringLiteral("B (Rh+)"),
          QStringLiteral("B (Rh-)"), QStringLiteral("AB (Rh+)"), QStringLiteral("AB (Rh-)"), QStringLiteral("0 (Rh+)"),
          QStringLiteral("0 (Rh-)")},
         nullptr, nullptr},
        {u"ogr_nakildurumu",
         {QString(), QStringLiteral("Kayıtlı Öğrenci"), QStringLiteral("Naklen Gelen"), QStringLiteral("Naklen Giden"),
          QStringLiteral("Tasdik Name"), QStringLiteral("Belge Alan"), QStringLiteral("Mezun")},
         nullptr, nullptr},
        {u"Ogr_Nufus_Dini",
         {QString(), QStringLiteral("İSLAM"), QStringLiteral("HRİSTİYAN"), QStringLiteral("MUSEVİ"), QStringLiteral("DİĞER")},
         nullptr, nullptr},
        {u"Ogr_Turu",
         {QStringLiteral("Parasız Yatılı"), QStringLiteral("Parali Yatılı"), QStringLiteral("Burslu"),
          QStringLiteral("Gündüzlü")},
         nullptr, nullptr},
        {u"Ogr_Yemek", {QStringLiteral("EVET"), QStringLiteral("HAYIR")}, u"1", u"0"},
        {u"Ogr_Servis", {QStringLiteral("EVET"), QStringLiteral("HAYIR")}, u"1", u"0"},
    };
    return t;
}

const KodluAlan* kodluAlan(const QString& alan)
{
    // The result points into the static table, so it stays valid after the call and must not be
    // deleted; null means that the field is not coded.
    for (const KodluAlan& k : kodluAlanlar())
        if (ayni(QString::fromUtf16(k.alan), alan.trimmed())) return &k;
    return nullptr;
}

bool tarihAlani(const QString& alan)
{
    // A field named here has a typed date converted by FieldValueChange. The match ignores case,
    // since the column list writes "ogr_geldigi_tarih" where this one has "Ogr_Geldigi_Tarih".
    for (const char16_t* t : {u"Ogr_Kayit_Tarih", u"Ogr_Geldigi_Tarih", u"Ogr_Gittigi_Tarih", u"Ogr_Nufus_Dogum_Tarih",
                              u"Ogr_Nufus_Veris_Tarihi"})
        if (ayni(QString::fromUtf16(t), alan.trimmed())) return true;
    return false;
}

}  // namespace

const QStringList& KaynakKolonlari()
{
    // The pieces are joined into one text and split at single spaces, so each piece but the last
    // must end in exactly one space: a missing one fuses two names, a double one yields an empty
    // name. Okul_Adi has to stay last because KaynakSorgusu replaces the last entry.
    static const QStringList k = QStringLiteral(
        "A_Ogr_Konaklik_No Ogr_Soyadi Ogr_Adi Ogr_Numarasi Ogr_Sinif A_Ogr_Dershane A_Ogr_Evci A_Ogr_Yardim "
        "A_Ogr_Bina_No A_Ogr_Kat_No A_Ogr_Oda_No A_Ogr_Yatak_No A_Ogr_Yatak_No2 A_Ogr_Dolap_No "
        "A_Ogr_Gittigi_Dershane A_Ogr_Evci_Adres_1 A_Ogr_Evci_Adres_2 A_Ogr_Evci_Adres_3 A_Ogr_Yardim_Miktari "
        "A_Ogr_Ilgi_Alanlari A_Ogr_Aldigi_Yardim A_Ogr_Kaldigi_Yil A_Ogr_Boyu A_Ogr_Kilosu A_Ogr_Lens A_Ogr_Protez "
        "A_Ogr_Gozluk_No A_Ogr_Gorme_Durumu A_Ogr_Penisilin A_Ogr_IsitmeDurumu A_Ogr_Bedensel_Ozur "
        "A_Ogr_Hastalik_Aciklama A_Ogr_Yasak_Ilaclar A_Ogr_Saglik_Aciklama A_ogr_Donembir A_ogr_Donemiki "
        "A_ogr_Donemuc A_ogr_Donemdort ogr_egitsel_kol ogr_bolumno Ogr_Secmeli_Ders Ogr_yabancidil Ogr_kayit_tarih "
        "ogr_nakildurumu Ogr_adres ogr_semt ogr_il ogr_telefon Ogr_CepTelefon Ogr_Adres_PostaKodu ogr_veli_soyadi "
        "ogr_veli_adi ogr_veli_is_adresi Ogr_Veli_IsAdres_PostaKodu ogr_veli_is_telefon ogr_veli_Email "
        "Ogr_Veli_MernisNo ogr_veli_yakinlik ogr_veli_isi ogr_veli_ev_adresi Ogr_Veli_EvAdres_PostaKodu "
        "ogr_veli_ev_telefon Ogr_Veli_CepTelefon ogr_veli_fax ogr_geldigi_okul ogr_geldigi_belge "
        "ogr_geldigi_okul_no ogr_geldigi_tarih ogr_geldigi_sayi ogr_gittigi_okul ogr_gittigi_belge "
        "ogr_gittigi_tarih ogr_gittigi_sayi Ogr_Gittigi_OkuldakiNo ogr_nufus_cuzdan_seri_no ogr_nufus_baba_adi "
        "ogr_nufus_ana_adi ogr_nufus_dogum_yeri ogr_nufus_dogum_tarih ogr_nufus_medeni_hali ogr_nufus_cinsiyet "
        "ogr_nufus_dini Ogr_nufus_kan_grubu ogr_nufus_ili ogr_nufus_ilce Ogr_Nufus_Uyrugu ogr_nufus_mahalle_koy "
        "ogr_nufus_cilt ogr_nufus_aile_sira_no ogr_nufus_sira_no ogr_nufus_kayit_no ogr_nufus_veris_tarihi "
        "Ogr_MernisNo ogr_baba_adi ogr_baba_meslek ogr_baba_is_adresi Ogr_Baba_IsAdres_PostaKodu "
        "ogr_baba_is_telefon ogr_baba_fax ogr_baba_soyadi ogr_baba_cep_telefon ogr_baba_ev_adresi "
        "Ogr_Baba_EvAdres_PostaKodu ogr_baba_ev_telefon Ogr_Baba_MernisNo ogr_anne_adi ogr_anne_meslek "
        "ogr_anne_is_adresi Ogr_Anne_IsAdres_PostaKodu ogr_anne_is_telefon ogr_anne_fax ogr_anne_soyadi "
        "ogr_anne_cep_telefon ogr_anne_ev_adresi Ogr_Anne_EvAdres_PostaKodu ogr_anne_ev_telefon Ogr_Anne_MernisNo "
        "Ogr_Turu ogr_yemek ogr_servis Okul_Adi").split(QLatin1Char(' '));
    return k;
}

QString KaynakTablolari()
{
    // The boarding table drives the joins, so a boarder without a general or school row still
    // appears, with nulls in those columns. The aliases are relied on elsewhere: KaynakSorgusu
    // selects from K, and SorguKur selects P.A_Ogr_Okul_No.
    return QStringLiteral("((OgrenciKonaklik As P Left Join OgrenciGenel As O On P.A_Ogr_Konaklik_No=O.Ogr_Konaklik_No)"
                          " left join Okul as K on P.A_Ogr_Okul_No=K.Okul_No)");
}

QString KaynakSorgusu()
{
    // This is a copy, so changing its last entry leaves the shared list with the plain name, which
    // is the spelling that kaynakKolonu compares against.
    QStringList secim = KaynakKolonlari();
    secim.last() = QStringLiteral("K.Okul_Adi");
    return QStringLiteral("Select ") + secim.join(QLatin1Char(',')) + QStringLiteral(" From ") + KaynakTablolari();
}

QList<AlanTanimi> AlanKatalogu(db::Database& yil)
{
    // Only the field descriptions are wanted: no row is read.
    db::Recordset rs = yil.query(KaynakSorgusu() + QStringLiteral(" WHERE 1=0"));
    QList<AlanTanimi> katalog;
    katalog.reserve(rs.fieldCount());
    for (int i = 0; i < rs.fieldCount(); ++i) {
        const db::FieldInfo& f = rs.fieldInfo(i);
        AlanTanimi a;
        a.alan = f.name.trimmed();
        // A field reported with its table, such as "K.Okul_Adi", is cut to "Okul_Adi"; a name
        // without a dot stays whole. This has to come before the caption, which looks for its
        // prefix at the start of the name.
        if (const qsizetype nokta = a.alan.lastIndexOf(QLatin1Char('.')); nokta >= 0) a.alan = a.alan.mid(nokta + 1);
        a.baslik = AlanBasligi(a.alan);
        // This one column is entered as an integer whatever type the query reports, so it gets the
        // whole-number type word and the integer cells of the result list.
        a.tur = ayni(a.alan, QStringLiteral("A_Ogr_Yatak_No2")) ? int(db::DaoType::Integer) : int(f.type);
        a.boyut = f.size;
        katalog << a;
    }
    return katalog;
}

QString Dogru_Isim(const QString& metin)
{
    // The keys are upper case and carry no column prefix, the form in which AlanBasligi passes
    // them. The lookup is exact, so a key in any other case is not found.
    static const QHash<QString, QString> t = {
        {QStringLiteral("KONAKLIK_NO"), QStringLiteral("Konaklik Numarası")},
        {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
        {QStringLiteral("ADI"), QStringLiteral("Adı")},
        {QStringLiteral("NUMARASI"), QStringLiteral("Okul Numarası")},
        {QStringLiteral("SINIF"), QStringLiteral("Sınıf")},
        {QStringLiteral("DERSHANE"), QStringLiteral("Dershaneye Gidiyor")},
        {QStringLiteral("EVCI"), QStringLiteral("Evci Çıkıyor")},
        {QStringLiteral("YARDIM"), QStringLiteral("Yardım Alıyor")},
        {QStringLiteral("BINA_NO"), QStringLiteral("Bina No")},
        {QStringLiteral("KAT_NO"), QStringLiteral("Kat No")},
        {QStringLiteral("ODA_NO"), QStringLiteral("Oda No")},
        {QStringLiteral("YATAK_NO"), QStringLiteral("Yatak No")},
        {QStringLiteral("YATAK_NO2"), QStringLiteral("Alternatif Yatak No")},
        {QStringLiteral("BOLUMNO"), QStringLiteral("Bölüm Adı")},
        {QStringLiteral("MERNISNO"), QStringLiteral("Öğrenci TC Numarası")},
        {QStringLiteral("VELI_MERNISNO"), QStringLiteral("Veli TC Numarası")},
        {QStringLiteral("BABA_MERNISNO"), QStringLiteral("Baba TC Numarası")},
        {QStringLiteral("ANNE_MERNISNO"), QStringLiteral("Anne TC Numarası")},
    };
    return t.value(metin, metin);
}

QString AlanBasligi(const QString& kolon)
{
    QString ad = kolon.trimmed();
    // At most one prefix is dropped. "A_Ogr_Yatak_No2" becomes "YATAK_NO2" and gets the caption
    // "Alternatif Yatak No"; "ogr_telefon" has no entry and is shown as "TELEFON"; "Okul_Adi" has
    // neither prefix and becomes "OKUL_ADI".
    if (ad.left(4).toUpper() == QLatin1String("OGR_"))
        ad = ad.mid(4);
    else if (ad.left(6).toUpper() == QLatin1String("A_OGR_"))
        ad = ad.mid(6);
    // Column names are ASCII: the ordinary upper-casing ("i" to "I") is meant.
    return Dogru_Isim(ad.toUpper());
}

QString TurKelimesi(int tur)
{
    // These words are more than labels: SorguKur picks the kind of filter by comparing them, so a
    // changed spelling must be changed there too. The number groups have to agree with sutunTuru,
    // which picks the cell kind for the same codes. A code not listed, such as 5, gives an empty
    // word.
    switch (tur) {
    case 1: return QStringLiteral("Mantıksal");
    case 2:
    case 3:
    case 4: return QStringLiteral("Tamsayı");
    case 6:
    case 7: return QStringLiteral("Kesirli");
    case 8: return QStringLiteral("Tarih");
    case 9: return QStringLiteral("Zaman");
    case 10: return QStringLiteral("Metin");
    default: return {};
    }
}

// A size of 50 gives 25, and a size of 0 still leaves a column 5 wide.
double SonucGenisligi(double boyut) { return boyut * 0.4 + 5; }

QStringList KodluSecenekler(const QString& alan)
{
    const KodluAlan* k = kodluAlan(alan);
    return k ? k->secenekler : QStringList();
}

QString FieldValueChange(const QString& alan, const QString& deger)
{
    if (const KodluAlan* k = kodluAlan(alan)) {
        // The comparison with the first choice is exact. For the sex field "ERKEK" gives "E" and
        // any other text gives "K", so a two-valued field never returns an empty code.
        if (k->ilkKod) return QString::fromUtf16(deger == k->secenekler.first() ? k->ilkKod : k->digerKod);
        const qsizetype i = k->secenekler.indexOf(deger);
        // A text that is not among the choices gives an empty string instead of being passed on as
        // typed. For a listed one the index is the code: "Naklen Gelen" is at index 2 and gives
        // "2".
        if (i < 0) return {};
        // Position codes count from the first choice; a list that opens with
        // the empty choice gives it "0".
        return QString::number(i);
    }
    static const QRegularExpression gunAyYil(QStringLiteral("^\\d\\d.\\d\\d.\\d{4}$"));
    // The pattern wants two-digit days and months and a four-digit year, so "1.2.2020" does not
    // match and is returned as typed. The stored form puts the year first, which lets the text
    // comparisons in SorguKur follow the order of dates.
    if (tarihAlani(alan) && gunAyYil.match(deger).hasMatch()) return core::TarihParcala(deger);
    return deger;
}

}  // namespace freelist
