/*
 * Reads names, titles, codes and places for a key from the year file or the settings file, and
 * copies whole tables between years. Most look-ups get their handle from yilVt by the current
 * archive mode, run one query or index seek, and give an empty text when no row is found. Some
 * also leave results in the session object: OgrenciYeriOku refills its Yuklu... values,
 * SinifBaskani does so through it, and NobetZamaniMetni sets SonNobetZamani. A caller that still
 * needs the earlier values must take them before the call.
 */
#include "core/OrtakAramalar.h"
#include "core/YerEtiketi.h"

#include "core/Degerler.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"

namespace core {

namespace {

bool arsivModu()
{
    return oturum().ArsivTuru == QStringLiteral("A");
}

// The shared handle when it is open on the file meant, else an own one.
db::Database yilVt(bool arsiv)
{
    if (YilDbAcik() && YilDbArsivMi() == arsiv) return YilDb();
    return YilVeritabaniAc(arsiv ? QStringLiteral("A") : QString());
}

db::Database sabitVt()
{
    return SabitDbAcik() ? SabitDb() : SabitVeritabaniAc();
}

// The blank is added even when a part is empty, so a row without either name gives " " and not the
// "" of a missing row.
QString adSoyad(const db::Recordset& rs, const char16_t* ad, const char16_t* soyad)
{
    return NZHam(rs.fields(ad).toVariant()).toString() + u' ' + NZHam(rs.fields(soyad).toVariant()).toString();
}

void tabloAktar(const QString& tablo, const QString& kaynakYil, const QString& hedefYil)
{
    db::Database kaynak = YilVeritabaniAc(QString(), kaynakYil);
    db::Database hedef = YilVeritabaniAc(QString(), hedefYil);
    db::Recordset k = kaynak.openRecordset(tablo, db::RsType::Table);
    // Deleting the old rows and adding the new ones belong to one transaction, committed after the
    // last row, so that the target year changes from one full set to the other.
    db::Transaction tx(hedef);
    hedef.execute(QStringLiteral("DELETE FROM [%1]").arg(tablo));
    db::Recordset h = hedef.openRecordset(tablo, db::RsType::Table);
    for (; !k.eof(); k.moveNext()) {
        h.addNew();
        // Fields are paired by their place and not by name, so the table must have the same column
        // order in both years.
        db::copyFields(k, h, db::CopyMode::ByPosition);
        h.update();
    }
    h.close();
    tx.commit();
}

}  // namespace

QString OgrenciAdiSoyadi(qint64 konaklikNo)
{
    db::Database v = yilVt(arsivModu());
    db::Recordset rs = v.query(u"SELECT Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {konaklikNo});
    return rs.eof() ? QString() : adSoyad(rs, u"Ogr_Adi", u"Ogr_Soyadi");
}

QString GorevliAdiSoyadi(qint64 sicilNo)
{
    db::Database v = yilVt(arsivModu());
    db::Recordset rs = v.query(u"SELECT G_Adi, G_Soyadi FROM Gorevli WHERE G_Sicil_No=?", {sicilNo});
    return rs.eof() ? QString() : adSoyad(rs, u"G_Adi", u"G_Soyadi");
}

QString GorevYeriAdi(qint64 gorevYeriNo)
{
    db::Database v = yilVt(arsivModu());
    db::Recordset rs = v.query(u"SELECT GY_Adi FROM GorevYeri WHERE GY_No=?", {gorevYeriNo});
    return rs.eof() ? QString() : rs.fields(0).asString();
}

QString NobetZamaniMetni(qint64 nobetNo, bool tamMetin)
{
    db::Database v = yilVt(arsivModu());
    db::Recordset rs = v.query(u"SELECT NB_Zamani, NB_Yeri_No FROM NobetZaman WHERE NB_No=?", {nobetNo});
    if (rs.eof()) return {};
    // GorevYeriAdi picks its file by the same archive mode, so the place comes from the same year
    // as the slot.
    const QString yer = GorevYeriAdi(static_cast<qint64>(N_TVAL(rs.fields(u"NB_Yeri_No").toVariant())));
    const QString zaman = rs.fields(u"NB_Zamani").asString();
    if (tamMetin) {
        oturum().SonNobetZamani.clear();
        return QString::number(nobetNo) + QStringLiteral(" .") + yer + QStringLiteral(" .") + zaman;
    }
    oturum().SonNobetZamani = zaman;
    return yer;
}

QString TakvimKodu(const QString& takvimTatil, int sira)
{
    // Slots count from 1 in the text Kirp returns. In "0CPR" slots 1 to 3 give "", slot 4 gives
    // "R", and slot 5 lies past the end and gives "".
    const QString s = Kirp(takvimTatil);
    if (sira < 1 || sira > s.size()) return {};
    const QChar c = s[sira - 1];
    if (c == u'0' || c == u'C' || c == u'P') return {};
    return QString(c);
}

QString TakvimGunKodu(const QString& tarih)
{
    // Day and month are taken by position: "05.09.2024" gives 5 and 9. The year in the text is not
    // looked at; the calendar is that of the year file being read.
    if (tarih.size() < 5) return {};
    const int gun = static_cast<int>(Val(tarih.left(2)));
    const int ay = static_cast<int>(Val(tarih.mid(3, 2)));
    // The day is not checked against its month, so 31.02 passes; TakvimKodu still bounds the slot
    // that GunSirasi gives for it.
    if (gun < 1 || gun > 31 || ay < 1 || ay > 12) return {};
    // The calendar of the year lives in the normal year file.
    db::Database v = yilVt(false);
    // A year file without the calendar table counts as having no holidays, where the query below
    // would need the table.
    if (!v.tableExists(u"Sb_Takvim")) return {};
    db::Recordset rs = v.query(u"SELECT Takvim_Tatil FROM Sb_Takvim");
    if (rs.eof()) return {};
    return TakvimKodu(rs.fields(0).asString(), GunSirasi(ay, gun));
}

QString EtutBasligi(int etutNo)
{
    db::Database v = sabitVt();
    db::Recordset rs = v.query(u"SELECT ETUT_BASLIK FROM ETUTSAAT WHERE ETUT_YIL=? AND ETUT_ID=?",
                               {oturum().OgretimYili, etutNo});
    QString baslik;
    // With several rows for one period the last one read gives the title.
    for (; !rs.eof(); rs.moveNext()) baslik = NZ(rs.fields(0).toVariant());
    return baslik;
}

void OgrenciYeriOku(qint64 konaklikNo)
{
    db::Database v = yilVt(arsivModu());
    OgrenciYeriOku(v, konaklikNo);
}

void OgrenciYeriOku(db::Database& v, qint64 konaklikNo)
{
    Oturum& o = oturum();
    // Cleared before the search, so that an unknown student does not leave the previous one's
    // values behind.
    o.yukluDegerleriTemizle();
    db::Recordset k = v.openRecordset(u"OgrenciKonaklik", db::RsType::Table);
    // seek compares with the index chosen here, so setIndex has to come first.
    k.setIndex(u"PrimaryKey");
    if (k.seek(u"=", {konaklikNo})) {
        o.YukluKonaklikNo = static_cast<int32_t>(N_TVAL(k.fields(u"A_Ogr_Konaklik_No").toVariant()));
        o.YukluBina = NZ(k.fields(u"A_Ogr_Bina_No").toVariant());
        o.YukluKat = NZ(k.fields(u"A_Ogr_Kat_No").toVariant());
        o.YukluOda = NZ(k.fields(u"A_Ogr_Oda_No").toVariant());
        o.YukluYatak = NZ(k.fields(u"A_Ogr_Yatak_No").toVariant());
        o.YukluDolap = NZ(k.fields(u"A_Ogr_Dolap_No").toVariant());
    }
    k.close();
    // After the clearing, the number is set only from a boarding row. Without one the general
    // table is not read and the name values stay cleared.
    if (o.YukluKonaklikNo < 1) return;
    db::Recordset g = v.openRecordset(u"OgrenciGenel", db::RsType::Table);
    g.setIndex(u"PrimaryKey");
    if (g.seek(u"=", {o.YukluKonaklikNo})) {
        o.YukluNumara = static_cast<int32_t>(N_TVAL(g.fields(u"Ogr_Numarasi").toVariant()));
        o.YukluAdi = NZ(g.fields(u"Ogr_Adi").toVariant());
        o.YukluSoyadi = NZ(g.fields(u"Ogr_Soyadi").toVariant());
        o.YukluSinif = NZ(g.fields(u"Ogr_Sinif").toVariant());
        o.YukluAdiSoyadi = o.YukluAdi + u' ' + o.YukluSoyadi;
    }
}

QString OdaEtiketi(const QString& bina, const QString& kat, const QString& oda)
{
    db::Database v = yilVt(arsivModu());
    db::Recordset rs = v.openRecordset(u"Oda", db::RsType::Table);
    rs.setIndex(u"PrimaryKey");
    // The three values make up one key, so their order must be that of the index columns:
    // building, floor, room.
    if (!rs.seek(u"=", {bina, kat, oda})) return {};
    return YerEtiketi(bina, kat, oda, NZ(rs.fields(u"ODA_Aciklama").toVariant()));
}

QString SinifBaskani(const QString& bina, const QString& kat, const QString& oda)
{
    db::Database v = yilVt(arsivModu());
    return SinifBaskani(v, bina, kat, oda);
}

QString SinifBaskani(db::Database& v, const QString& bina, const QString& kat, const QString& oda)
{
    db::Recordset rs = v.query(u"SELECT Etud_Konaklik_No FROM EtutOgrencileri WHERE Etud_Sinif_Baskani=1 "
                               u"AND Etud_Bina_No=? AND Etud_Kat_No=? AND Etud_Oda_No=?",
                               {bina, kat, oda});
    // Without a president the session's Yuklu... values stay as they were; with one they are
    // replaced by his.
    if (rs.eof()) return {};
    OgrenciYeriOku(v, static_cast<qint64>(N_TVAL(rs.fields(0).toVariant())));
    // This is empty as well when the president has no boarding row, because OgrenciYeriOku then
    // stops before it reads the name.
    return oturum().YukluAdiSoyadi;
}

QStringList KriterListesi(int alanSecimi)
{
    static const char* const alanlar[] = {"Ogr_Numarasi", "Ogr_Adi", "Ogr_Soyadi", "Ogr_Sinif"};
    QStringList liste{QString()};
    // The bounds must match the array above, which alone supplies the column name: a name cannot
    // be a query parameter and is put into the SQL as text. A choice outside 0 to 3 gives the list
    // with just its "" entry.
    if (alanSecimi < 0 || alanSecimi > 3) return liste;
    db::Database v = yilVt(false);
    db::Recordset rs = v.query(QStringLiteral("SELECT DISTINCT %1 AS Kriter FROM OgrenciGenel "
                                              "WHERE Ogr_Numarasi IS NOT NULL ORDER BY %1")
                                   .arg(QLatin1String(alanlar[alanSecimi])));
    for (; !rs.eof(); rs.moveNext()) {
        const QString s = NZ(rs.fields(0).toVariant());
        // Empty values are left out, so the leading "" stays the one blank choice.
        if (!s.isEmpty()) liste << s;
    }
    return liste;
}

void OdalariAktar(const QString& kaynakYil, const QString& hedefYil)
{
    tabloAktar(QStringLiteral("Oda"), kaynakYil, hedefYil);
}

void OkuluAktar(const QString& kaynakYil, const QString& hedefYil)
{
    tabloAktar(QStringLiteral("Okul"), kaynakYil, hedefYil);
}

db::Value KimlikNoDegeri(const db::Recordset& rs, const QString& kolon)
{
    const db::Value kendi = rs.fields(kolon).value();
    if (!kendi.asString().trimmed().isEmpty()) return kendi;
    // The column name is compared without regard to case; a `kolon` other than Ogr_Mernis_No has
    // that column as its counterpart.
    const QString diger = kolon.compare(QLatin1String("Ogr_Mernis_No"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("Ogr_MernisNo")
        : QStringLiteral("Ogr_Mernis_No");
    // A query may have selected just one of the two columns, so the other is asked for before it
    // is read.
    if (!rs.hasField(diger)) return kendi;
    const db::Value o = rs.fields(diger).value();
    // When both are blank the own value goes back untouched, so a Null stays Null. With blanks in
    // `kolon` and "123" in the other column the result is "123".
    return o.asString().trimmed().isEmpty() ? kendi : o;
}

QString VeriTabaniKullanan(const QString& yol)
{
    return db::Database::lockHolder(yol);
}

}  // namespace core
