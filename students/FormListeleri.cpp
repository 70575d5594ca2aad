/*
 * Sets up and resets the student form's controls as data in an OgrenciKaydi, where each control is
 * reached by its name. FormYukle gives the lists their entries, partly from constants and partly
 * from the database; KayitTemizle then mostly empties texts and picks positions in those lists, so
 * the load has to come first. Both work from the kOneriler table, which names the lists whose
 * suggestions are values already stored. The clearing that also takes a database rereads the tail
 * of that table.
 */
#include "students/FormListeleri.h"

#include "students/BosYerler.h"

namespace students {

namespace {

// One suggestion list: the control that shows it, and the table and column its values come from.
// Table and column are pasted into the SQL as they stand, so they must stay constant identifiers
// and not come from input.
struct OneriListesi {
    const char* kontrol;
    const char* tablo;
    const char* sutun;
};

// The suggestion lists of the load, in the order it fills them; the last
// three are refilled on every clearing too.
const OneriListesi kOneriler[] = {
    {"w_ogr_yabancidil", "OgrenciGenel", "Ogr_YabanciDil"},
    {"w_ogr_egitsel_kol", "OgrenciGenel", "Ogr_Egitsel_Kol"},
    {"w_ogr_secmeli_ders", "OgrenciGenel", "Ogr_Secmeli_Ders"},
    {"wogr_postakodu", "OgrenciGenel", "Ogr_Adres_PostaKodu"},
    {"wveli_ispostakodu", "OgrenciGenel", "Ogr_Veli_IsAdres_PostaKodu"},
    {"wveli_evpostakodu", "OgrenciGenel", "Ogr_Veli_EvAdres_PostaKodu"},
    {"wbaba_ispostakodu", "OgrenciGenel", "Ogr_Baba_IsAdres_PostaKodu"},
    {"wbaba_evpostakodu", "OgrenciGenel", "Ogr_Baba_EvAdres_PostaKodu"},
    {"wanne_ispostakodu", "OgrenciGenel", "Ogr_Anne_IsAdres_PostaKodu"},
    {"wanne_evpostakodu", "OgrenciGenel", "Ogr_Anne_EvAdres_PostaKodu"},
    {"cmb_dershane", "OgrenciKonaklik", "A_Ogr_Gittigi_Dershane"},
    {"cmb_geldigiokul", "OgrenciGenel", "Ogr_Geldigi_Okul"},
    {"cmb_gittigiokul", "OgrenciGenel", "Ogr_Gittigi_Okul"},
};
// Counts from the end of kOneriler: with 13 rows the refill starts at index 10, cmb_dershane. A
// row appended to the table moves this window, so new rows belong before the last three unless
// this number changes too.
constexpr int kTemizlikteDoldurulan = 3;

// Rebuilds one suggestion list from the database, dropping its old entries first so that a
// repeated call doesn't double them.
void OneriDoldur(OgrenciKaydi& kayit, db::Database& v, const OneriListesi& o)
{
    KontrolDegeri& k = kayit[QString::fromLatin1(o.kontrol)];
    k.listeyiBosalt();
    // The empty entry takes position 0, so stored values start at position 1.
    k.ogeEkle(QString());
    const QString sutun = QString::fromLatin1(o.sutun);
    // Identifiers can't be bound as query parameters, hence the text substitution; %1 stands in
    // two places and both receive the column.
    db::Recordset rs = v.query(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 IS NOT NULL").arg(sutun, QString::fromLatin1(o.tablo)));
    for (; !rs.eof(); rs.moveNext()) {
        const QString deger = rs.fields(0).asString();
        // Trimming serves only the blank test. The value is added as stored, so a text with a
        // leading space stays an entry of its own.
        if (!deger.trimmed().isEmpty()) k.ogeEkle(deger);
    }
}

// Fills a fixed list; `secili` is the entry selected afterwards (-1 none).
void Liste(OgrenciKaydi& kayit, const QString& ad, const QStringList& ogeler, int secili)
{
    KontrolDegeri& k = kayit[ad];
    k.listeyiBosalt();
    k.ogeler = ogeler;
    // Selected last, because the position refers to the entries just put in.
    k.sec(secili);
}

// Clears the text only; a list's selected position and a check mark stay, so KayitTemizle resets
// those separately.
void Bosalt(OgrenciKaydi& kayit, const QString& ad) { kayit[ad].metin.clear(); }

// Clears the elements of a control array, named like "txtSaglik(0)", from `ilk` to `son` with both
// ends included. `haric` is one index to leave alone; its default -1 matches none of the indexes
// used here.
void DiziBosalt(OgrenciKaydi& kayit, const QString& ad, int ilk, int son, int haric = -1)
{
    for (int i = ilk; i <= son; ++i)
        if (i != haric) Bosalt(kayit, QStringLiteral("%1(%2)").arg(ad).arg(i));
}

}  // namespace

// Walks only the last kTemizlikteDoldurulan rows of the table; the other suggestion lists keep the
// entries they got at the load.
void OneriListeleriniDoldur(OgrenciKaydi& kayit, db::Database& v)
{
    for (int i = std::size(kOneriler) - kTemizlikteDoldurulan; i < int(std::size(kOneriler)); ++i)
        OneriDoldur(kayit, v, kOneriler[i]);
}

// Entry order matters throughout: inserting or reordering an entry of a fixed list changes the
// meaning of codes already stored.
void FormYukle(OgrenciKaydi& kayit, db::Database& v)
{
    kayit.aktifKonaklikNo = -1;
    // There is no empty entry here, so position 0 is already a real type. The load leaves nothing
    // selected, while KayitTemizle selects position 0.
    Liste(kayit, QStringLiteral("Cmb_OgrenciTuru"),
          {QStringLiteral("Parasız Yatılı"), QStringLiteral("Paralı Yatılı"), QStringLiteral("Burslu"),
           QStringLiteral("Gündüzlü")},
          -1);
    Liste(kayit, QStringLiteral("Cmb_EvciCikis"), {QString(), QStringLiteral("Cuma"), QStringLiteral("Cumartesi")}, -1);
    Liste(kayit, QStringLiteral("Cmb_EvciDonus"), {QString(), QStringLiteral("Pazar"), QStringLiteral("Pazartesi")}, -1);
    Liste(kayit, QStringLiteral("w_ogr_nakildurumu"),
          {QString(), QStringLiteral("Kayıtlı Öğrenci"), QStringLiteral("Naklen Gelen"), QStringLiteral("Naklen Giden"),
           QStringLiteral("Tasdik Name"), QStringLiteral("Belge Alan"), QStringLiteral("Mezun")},
          0);
    // With the empty entry at 0, "A (Rh+)" is 1 and "0 (Rh+)" is 7.
    Liste(kayit, QStringLiteral("w_ogr_nufus_kangrubu"),
          {QString(), QStringLiteral("A (Rh+)"), QStringLiteral("A (Rh-)"), QStringLiteral("B (Rh+)"),
           QStringLiteral("B (Rh-)"), QStringLiteral("AB(Rh+)"), QStringLiteral("AB(Rh-)"), QStringLiteral("0 (Rh+)"),
           QStringLiteral("0 (Rh-)")},
          0);
    Liste(kayit, QStringLiteral("w_ogr_nufus_Dini"),
          {QString(), QStringLiteral("İslam"), QStringLiteral("Hristiyan"), QStringLiteral("Musevi"),
           QStringLiteral("Diğer")},
          0);
    for (const QString& sag : {QStringLiteral("cmbAnneSag"), QStringLiteral("cmbBabaSag")})
        Liste(kayit, sag, {QStringLiteral("Evet"), QStringLiteral("Hayır")}, 0);
    Liste(kayit, QStringLiteral("cmbMaddiDurum"),
          {QString(), QStringLiteral("İyi"), QStringLiteral("Orta"), QStringLiteral("Kötü")}, 0);
    Liste(kayit, QStringLiteral("txtVeli_Bilgisi8"),
          {QStringLiteral("Annesi"), QStringLiteral("Babası"), QStringLiteral("Dedesi"), QStringLiteral("Dayısı"),
           QStringLiteral("Amcası"), QStringLiteral("Teyzesi"), QStringLiteral("Halası"), QStringLiteral("Abisi")},
          0);
    // KayitTemizle doesn't touch this list, so the -1 given here holds until something else
    // selects an entry.
    Liste(kayit, QStringLiteral("txtVerilisNedeni"),
          {QStringLiteral("DOĞUM"), QStringLiteral("YENİLEME"), QStringLiteral("KAYIP")}, -1);

    for (const OneriListesi& o : kOneriler) OneriDoldur(kayit, v, o);
    BinaKatOdaDoldur(v, kayit, 0, SerbestDolapAtamasi());

    // Unlike the suggestion lists, this one has no empty entry and takes the names unfiltered, in
    // the order the query returns them.
    KontrolDegeri& okul = kayit[QStringLiteral("Cmb_Okul")];
    okul.listeyiBosalt();
    for (db::Recordset rs = v.query(QStringLiteral("SELECT Okul_Adi FROM Okul")); !rs.eof(); rs.moveNext())
        okul.ogeEkle(rs.fields(0).asString());

    Liste(kayit, QStringLiteral("cmbDPYHakKazanmaSekli"), DpyHakKazanmaSekilleri(), 0);
}

// The list is built at the first call and shared afterwards, so the returned reference stays valid
// while the program runs. The position is the code: "Mahalli Sınavla" is 4, and a new basis can
// only go at the end.
const QStringList& DpyHakKazanmaSekilleri()
{
    static const QStringList kSekiller = {
        QString(), QStringLiteral("Merkezi Sınavla Okul Yok"), QStringLiteral("Merkezi Sınavla Diğer Çocuk"),
        QStringLiteral("Merkezi Sınavla Öğretmen Çocuğu"), QStringLiteral("Mahalli Sınavla"), QStringLiteral("YİBO"),
        QStringLiteral("Nakil"), QStringLiteral("Orta Okul Devamı")};
    return kSekiller;
}

// Resets the record without a database, so the lists keep their entries. aktifKonaklikNo is not
// changed here.
void KayitTemizle(OgrenciKaydi& kayit)
{
    // Boxes and typed-in list texts the shows fill.
    for (const char* ad :
         {"w_ogr_soyadi", "w_ogr_adi", "w_ogr_sinif", "w_ogr_kayit_tarih", "txttckimlikno", "txtbirincidonem",
          "txtikincidonem", "txtucuncudonem", "txtdorduncudonem", "txtyatak2", "txtOgr_Okul_No", "txtAkrabalikDerecesi",
          "txtAyrilmaNedeni", "txtEvciTelNo", "txtDusunceler", "Txt_Basari1", "Txt_Basari2", "Txt_OdulCeza1",
          "Txt_OdulCeza2", "w_ogr_egitsel_kol", "w_ogr_secmeli_ders", "w_ogr_yabancidil", "cmb_dershane",
          "cmb_geldigiokul", "w_ogr_geldigi_belge", "w_ogr_geldigi_okul_no", "w_ogr_geldigi_tarih", "w_ogr_geldigi_sayi",
          "cmb_gittigiokul", "w_ogr_gittigi_belge", "w_ogr_gittigi_okul_no", "w_ogr_gittigi_tarih", "w_ogr_gittigi_sayi",
          "wogr_postakodu", "wveli_ispostakodu", "wveli_evpostakodu", "wbaba_ispostakodu", "wbaba_evpostakodu",
          "wanne_ispostakodu", "wanne_evpostakodu"})
        Bosalt(kayit, QString::fromLatin1(ad));
    // The postcode and suggestion lists lose their selection with their text.
    for (const OneriListesi& o : kOneriler) kayit[QString::fromLatin1(o.kontrol)].konum = -1;
    // Starts at 6: the elements below it keep their texts.
    DiziBosalt(kayit, QStringLiteral("txtKonaklik"), 6, 18);
    DiziBosalt(kayit, QStringLiteral("txtSaglik"), 0, 11);
    DiziBosalt(kayit, QStringLiteral("txtOgr_Adres"), 0, 5);
    // The last argument here and in the txtVeli_Bilgisi call is the index that keeps its text.
    DiziBosalt(kayit, QStringLiteral("txtNufus"), 0, 16, 13);
    DiziBosalt(kayit, QStringLiteral("txtVeli_Bilgisi"), 0, 15, 8);
    DiziBosalt(kayit, QStringLiteral("txtAnne_Bilgisi"), 0, 13);
    DiziBosalt(kayit, QStringLiteral("txtBaba_Bilgisi"), 0, 13);
    // The cleared date box holds its blank mask, not an empty text.
    kayit[QStringLiteral("txtAyrilmaTarihi")].metin = QStringLiteral("__.__.____");

    for (const char* ad : {"Chk_Dersane", "Chk_Evci", "Chk_Yardim", "w_ogr_servis", "w_ogr_yemek"})
        kayit[QString::fromLatin1(ad)].isaret = false;

    for (int i = 0; i <= 4; ++i) kayit[QStringLiteral("Cmb_Oda_Bilgileri(%1)").arg(i)].sec(-1);
    kayit[QStringLiteral("Cmb_Okul")].sec(-1);
    // Position 0 is the empty entry in most of these lists, but "Parasız Yatılı" in
    // Cmb_OgrenciTuru and "Evet" in cmbBabaSag and cmbAnneSag.
    for (const char* ad : {"Cmb_EvciCikis", "Cmb_EvciDonus", "Cmb_OgrenciTuru", "w_ogr_nakildurumu",
                           "w_ogr_nufus_kangrubu", "cmbBabaSag", "cmbAnneSag", "cmbMaddiDurum"})
        kayit[QString::fromLatin1(ad)].sec(0);
    for (const char* ad : {"w_ogr_bolumu", "w_ogr_alani"}) {
        KontrolDegeri& k = kayit[QString::fromLatin1(ad)];
        // FormYukle doesn't fill these two lists itself, so they may have no entry to select.
        if (!k.ogeler.isEmpty()) k.sec(0);
    }
    // Position 1 is "İslam", whereas the load starts this list on its empty entry.
    kayit[QStringLiteral("w_ogr_nufus_Dini")].sec(1);

    // The picture, its new flag and its trace are reset together. A default trace has number 0,
    // which FotografDegisikligiSurebilir takes as nothing to compare for a student's number.
    kayit.fotograf = QImage();
    kayit.fotografYeni = false;
    kayit.fotografIzi = FotografIzi();
}

// The refill rereads the database, so values stored since the last fill appear among the
// suggestions.
void KayitTemizle(OgrenciKaydi& kayit, db::Database& v)
{
    KayitTemizle(kayit);
    OneriListeleriniDoldur(kayit, v);
}

}  // namespace students
