/*
 * Checks, loads, saves and deletes the schools of a year file and the numbered departments under
 * them. Loading remembers the stored rows in a YuklenenDegerler; passed back to a save, these let
 * a KayitPlani compare them with what is stored by then and ask through the DegisiklikSorucu. Both
 * classes work on a database handed to them by reference, which must outlive them. A department's
 * number comes from its position in the list, so a department save may also renumber rows and has
 * to carry the students' department numbers along with them.
 */
#include "settings/Okullar.h"

#include "core/YuklenenDegerler.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QSet>

namespace settings {

// The order of the checks decides which box is named when several are empty: with both tur and il
// empty, the answer names Tur.
OkulKontrolSonucu OkulBilgisiKontrol(const QString& no, const QString& tur, const QString& adi,
                                     const QString& il, const QString& ilce)
{
    if (no.isEmpty() || no == u"0")
        return {QStringLiteral("Okul Nosu Giriniz."), OkulKutusu::No};
    if (tur.isEmpty())
        return {QStringLiteral("Okul Tür Giriniz."), OkulKutusu::Tur};
    if (adi.isEmpty())
        return {QStringLiteral("Okul Adı Giriniz."), OkulKutusu::Adi};
    if (il.isEmpty())
        return {QStringLiteral("Okul İl Giriniz."), OkulKutusu::Il};
    if (ilce.isEmpty())
        return {QStringLiteral("Okul İlçe Giriniz."), OkulKutusu::Ilce};
    // A default result has an empty mesaj and the box Yok, which is what gecerli() takes as
    // passed.
    return {};
}

namespace {

// Texts are trimmed for the screen only. The callers give hatirla the recordset row itself, not
// this trimmed form.
Okul OkulOku(const db::Recordset& rs)
{
    Okul o;
    o.Okul_No = rs[u"Okul_No"].asInt();
    o.Okul_Adi = rs[u"Okul_Adi"].asString().trimmed();
    o.Okul_Turu = rs[u"Okul_Turu"].asString().trimmed();
    o.Okul_Il = rs[u"Okul_Il"].asString().trimmed();
    o.Okul_Ilce = rs[u"Okul_Ilce"].asString().trimmed();
    o.E_Posta = rs[u"E_Posta"].asString().trimmed();
    o.Telefon = rs[u"Telefon"].asString().trimmed();
    return o;
}

}  // namespace

QList<Okul> OkulDeposu::okullar(core::YuklenenDegerler* yuklenen)
{
    QList<Okul> liste;
    // Each school is read with its identity: one another copy deletes and
    // makes again under the same number is another school.
    db::Recordset rs = db_.query(QStringLiteral("SELECT %1, * FROM Okul ORDER BY Okul_No")
                                     .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("Okul"))));
    // Cleared before the loop, so that an empty table also drops what an earlier load remembered.
    if (yuklenen)
        yuklenen->temizle();
    for (; !rs.eof(); rs.moveNext()) {
        liste.append(OkulOku(rs));
        if (yuklenen)
            yuklenen->hatirla({liste.last().Okul_No}, rs);
    }
    return liste;
}

std::optional<Okul> OkulDeposu::okul(qint64 no, core::YuklenenDegerler* yuklenen)
{
    db::Recordset rs = db_.query(QStringLiteral("SELECT %1, * FROM Okul WHERE Okul_No = ?")
                                     .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("Okul"))),
                                 {no});
    if (rs.eof()) {
        // Values remembered from an earlier load of this number are dropped, so that a later sil
        // with the same object looks the school up afresh instead of working from a row that is
        // gone.
        if (yuklenen)
            yuklenen->unut({no});
        return std::nullopt;
    }
    if (yuklenen)
        yuklenen->hatirla({no}, rs);
    return OkulOku(rs);
}

core::YuklenenDegerler OkulDeposu::yuklenenOkullar()
{
    return core::YuklenenDegerler(QStringLiteral("Okul"), {QStringLiteral("Okul_No")});
}

QStringList OkulDeposu::okulTurleri()
{
    QStringList liste;
    db::Recordset rs = db_.query(QStringLiteral("SELECT Okul_Turu FROM Okul GROUP BY Okul_Turu"));
    for (; !rs.eof(); rs.moveNext())
        liste.append(rs.fields(0).asString().trimmed());
    return liste;
}

namespace {

QString OkulAdi(qint64 no)
{
    return QStringLiteral("%1 numaralı okul").arg(no);
}

}  // namespace

// Both modes put one record keyed by Okul_No into a plan. The number is only the key, not one of
// the written fields, so an edit cannot renumber a school.
core::KayitBildirimi OkulDeposu::yaz(const Okul& o, bool yeniKayit, core::YuklenenDegerler* yuklenen,
                                     const core::DegisiklikSorucu& sor)
{
    // Only a new school is refused for a number in use; an edit expects its number to be stored.
    if (yeniKayit && db_.scalar(QStringLiteral("SELECT Count(*) FROM Okul WHERE Okul_No = ?"), {o.Okul_No}).asInt() > 0)
        return core::KayitBildirimi::Kaydedilmedi(kOkulNumarasiKayitliMetni.toString(), 0, {},
                                                  core::KayitTuru::Eklenmis);
    // Stored as typed, without trimming. An edit writes what the user
    // changed, asking first about a value another copy stored since the load.
    QList<core::YazilacakAlan> alanlar{{QStringLiteral("Okul_Turu"), o.Okul_Turu, QStringLiteral("Okul Türü")},
                                       {QStringLiteral("Okul_Adi"), o.Okul_Adi, QStringLiteral("Okul Adı")},
                                       {QStringLiteral("Okul_Il"), o.Okul_Il, QStringLiteral("İli")},
                                       {QStringLiteral("Okul_Ilce"), o.Okul_Ilce, QStringLiteral("İlçesi")},
                                       {QStringLiteral("E_Posta"), o.E_Posta, QStringLiteral("E-Posta")},
                                       {QStringLiteral("Telefon"), o.Telefon, QStringLiteral("Telefon")}};
    // Stands in when the caller passes no loaded values. The plan is given its address, so it has
    // to stay in scope until kaydet has run.
    core::YuklenenDegerler yerel = yuklenenOkullar();
    core::KayitPlani plan;
    plan.ekle({yuklenen ? yuklenen : &yerel, {o.Okul_No}, alanlar,
               yeniKayit ? core::PlanKaydi::Ekle : core::PlanKaydi::Duzenle, {}, OkulAdi(o.Okul_No)});
    return plan.kaydet(db_, sor).bildirim(plan);
}

// The counts hold only for the moment of the call. sil does not rely on them and puts its own
// conditions into the plan.
OkulDeposu::Kullanim OkulDeposu::kullanim(qint64 no)
{
    Kullanim k;
    k.ogrenci = db_.scalar(QStringLiteral("SELECT Count(*) FROM OgrenciKonaklik WHERE A_Ogr_Okul_No = ?"), {no}).asInt();
    // A year file may have no BOLUMLER table; the department count then stays 0 instead of the
    // query failing.
    if (db_.tableExists(u"BOLUMLER"))
        k.bolum = db_.scalar(QStringLiteral("SELECT Count(*) FROM BOLUMLER WHERE LNGOKULNO = ?"), {no}).asInt();
    return k;
}

core::KayitBildirimi OkulDeposu::sil(qint64 no, core::YuklenenDegerler* yuklenen, const core::DegisiklikSorucu& sor)
{
    const QString ad = OkulAdi(no);
    core::KayitPlani plan;
    core::YuklenenDegerler yerel = yuklenenOkullar();
    // Loaded values that do not hold this number are treated like none: the row is read now into
    // yerel, and the deletion works from that.
    if (!yuklenen || !yuklenen->iceriyor({no})) {
        // Nothing stored to delete: as a plan that found its record gone.
        if (!yerel.oku(db_, {no}))
            return core::ZatenSilinmisBildirimi(ad);
        yuklenen = &yerel;
    }
    // A deletion stores no values, so they are left empty; the list pairs each column with its
    // label on the screen.
    plan.ekle({yuklenen, {no}, {{QStringLiteral("Okul_Turu"), {}, QStringLiteral("Okul Türü")},
                                {QStringLiteral("Okul_Adi"), {}, QStringLiteral("Okul Adı")},
                                {QStringLiteral("Okul_Il"), {}, QStringLiteral("İli")},
                                {QStringLiteral("Okul_Ilce"), {}, QStringLiteral("İlçesi")},
                                {QStringLiteral("E_Posta"), {}, QStringLiteral("E-Posta")},
                                {QStringLiteral("Telefon"), {}, QStringLiteral("Telefon")}},
               core::PlanKaydi::Sil, {}, ad});
    // A student or a department another copy gave the school meanwhile
    // keeps it: a school they name is never deleted from under them.
    plan.kosulEkle({ad, QStringLiteral("bu okula öğrenci kaydedilmiş"),
                    QStringLiteral("SELECT A_Ogr_Konaklik_No FROM OgrenciKonaklik WHERE A_Ogr_Okul_No = ? LIMIT 1"),
                    {no}});
    // The condition's query names BOLUMLER, so it is added only when the table exists.
    if (db_.tableExists(u"BOLUMLER"))
        plan.kosulEkle({ad, QStringLiteral("bu okula bölüm kaydedilmiş"),
                        QStringLiteral("SELECT LNGBOLUMSIRA FROM BOLUMLER WHERE LNGOKULNO = ? LIMIT 1"), {no}});
    return plan.kaydet(db_, sor).silmeBildirimi(plan, ad);
}

// Each row takes a number, also one with an empty name. With three rows and dolu = {2} the numbers
// are 1, 3, 4: the count reaches 2, finds it held and steps on.
QList<qint64> BolumNumaralari(const QList<BolumSatiri>& satirlar, const QSet<qint64>& dolu)
{
    QList<qint64> numaralar;
    qint64 no = 0;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        do
            ++no;
        while (dolu.contains(no));
        numaralar.append(no);
    }
    return numaralar;
}

// Rows read as 2 and 1 followed by a typed row get 1, 2, 3, which gives the pairs (2,1) and (1,2);
// the typed row has no old number and gives none. Emptied rows are included, unlike in the tasinan
// map that BolumDeposu::yaz builds for the students.
QList<std::pair<qint64, qint64>> BolumNumaraEslemesi(const QList<BolumSatiri>& satirlar, const QSet<qint64>& dolu)
{
    const QList<qint64> numaralar = BolumNumaralari(satirlar, dolu);
    QList<std::pair<qint64, qint64>> eslesme;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const qint64 h = satirlar[i].eskiNo;
        if (h != -1 && h != numaralar[i])
            eslesme.append({h, numaralar[i]});
    }
    return eslesme;
}

QList<OkulOzeti> BolumDeposu::okullar()
{
    QList<OkulOzeti> liste;
    db::Recordset rs = db_.query(QStringLiteral("SELECT Okul_No, Okul_Adi FROM Okul ORDER BY Okul_No"));
    for (; !rs.eof(); rs.moveNext())
        liste.append({rs.fields(0).asInt(), rs.fields(1).asString().trimmed()});
    return liste;
}

// Department numbers start again at 1 in each school, so the key needs the school's number too.
core::YuklenenDegerler BolumDeposu::yuklenenBolumler()
{
    return core::YuklenenDegerler(QStringLiteral("BOLUMLER"), {QStringLiteral("LNGOKULNO"), QStringLiteral("LNGBOLUMSIRA")});
}

QList<BolumSatiri> BolumDeposu::bolumler(qint64 okulNo, core::YuklenenDegerler* yuklenen)
{
    QList<BolumSatiri> liste;
    db::Recordset rs = db_.query(QStringLiteral("SELECT %1, * FROM BOLUMLER WHERE LNGOKULNO = ? ORDER BY LNGBOLUMSIRA")
                                     .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("BOLUMLER"))),
                                 {okulNo});
    if (yuklenen)
        yuklenen->temizle();
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 no = rs[u"LNGBOLUMSIRA"].asInt();
        if (yuklenen)
            yuklenen->hatirla({okulNo, no}, rs);
        // The stored number goes into eskiNo, by which yaz tells a row that was read from one
        // typed on the screen.
        liste.append({rs[u"TXTBOLUMACIKLAMA"].asString().trimmed(), no});
    }
    return liste;
}

// The department number alone does not name a department, as schools share the same numbers. The
// student's school is in OgrenciKonaklik, hence the join.
qint64 BolumDeposu::ogrenciSayisi(qint64 okulNo, qint64 bolumNo)
{
    return db_
        .scalar(QStringLiteral("SELECT Count(*) FROM OgrenciGenel INNER JOIN OgrenciKonaklik "
                               "ON OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No "
                               "WHERE OgrenciKonaklik.A_Ogr_Okul_No = ? AND OgrenciGenel.Ogr_BolumNo = ?"),
                {okulNo, bolumNo})
        .asInt();
}

namespace {

// A save refused from inside its write: the transaction is rolled back.
struct BolumReddi {
    QString mesaj;
};

QString BolumOgrenciliMesaji(qint64 no)
{
    return QStringLiteral("%1 numaralı bölümde kayıtlı öğrenciler var. Bölümün adı boş bırakılamaz.").arg(no);
}

}  // namespace

// Works in steps: refuse emptied departments that have students, number the rows, collect a record
// for each change, split the records into two saves, then run them in order. satirlar is replaced
// only at the end, so a refusal leaves the caller's rows as they were.
core::KayitBildirimi BolumDeposu::yaz(qint64 okulNo, QList<BolumSatiri>& satirlar, core::YuklenenDegerler* yuklenen,
                                      const core::DegisiklikSorucu& sor)
{
    // Without the screen's loaded values, the rows the list names as they
    // are stored now.
    core::YuklenenDegerler yerel = yuklenenBolumler();
    if (!yuklenen) {
        for (const BolumSatiri& s : satirlar)
            if (s.eskiNo != -1)
                yerel.oku(db_, {okulNo, s.eskiNo});
        yuklenen = &yerel;
    }
    // A department that disappears while students carry its number would
    // leave them pointing at nothing (checked again inside the write).
    for (const BolumSatiri& s : satirlar)
        if (s.eskiNo != -1 && s.ad.trimmed().isEmpty() && ogrenciSayisi(okulNo, s.eskiNo) > 0)
            return core::KayitBildirimi::Kaydedilmedi(BolumOgrenciliMesaji(s.eskiNo));

    // Departments stored now that the list did not read (another copy's):
    // they keep their numbers and the list's rows are numbered around them.
    QSet<qint64> okunan;
    // Emptied rows count as read too, which leaves their numbers free for other rows. With 1, 2
    // and 3 stored and a list that read only 1 and 2, dolu becomes {3} and a typed third row gets
    // 4.
    for (const BolumSatiri& s : satirlar)
        if (s.eskiNo != -1)
            okunan.insert(s.eskiNo);
    QSet<qint64> dolu;
    {
        db::Recordset rs = db_.query(QStringLiteral("SELECT LNGBOLUMSIRA FROM BOLUMLER WHERE LNGOKULNO = ?"), {okulNo});
        for (; !rs.eof(); rs.moveNext())
            if (!okunan.contains(rs.fields(0).asInt()))
                dolu.insert(rs.fields(0).asInt());
    }
    const QList<qint64> numaralar = BolumNumaralari(satirlar, dolu);

    // One record for each department the clerk changed: typed, renamed,
    // moved or emptied. A department left as it was is not touched.
    struct Kayit {
        core::PlanKaydi kayit;
        qint64 hedef = -1;      // the number it ends under (-1: deleted)
    };
    QList<Kayit> kayitlar;
    // Old numbers of the emptied rows, checked for students once more inside the write.
    QSet<qint64> silinen;
    QHash<qint64, qint64> tasinan;     // old number -> new number
    QList<BolumSatiri> yeni;
    const auto ad = [](qint64 no) { return QStringLiteral("%1 numaralı bölüm").arg(no); };
    const QString etiket = QStringLiteral("Bölüm Açıklaması");
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const BolumSatiri& s = satirlar[i];
        // A name of blanks counts as empty here, unlike a school's texts, which are stored as
        // typed.
        const QString metin = s.ad.trimmed();
        const qint64 no = numaralar[i];
        // Emptied rows drop out of the list but their position has used up a number: the names A,
        // empty, C are stored as 1 and 3, with no closing of the gap.
        if (!metin.isEmpty())
            yeni.append({metin, no});
        if (s.eskiNo == -1) {
            if (!metin.isEmpty())
                kayitlar.append({{yuklenen, {okulNo, no}, {{QStringLiteral("TXTBOLUMACIKLAMA"), metin, etiket}},
                                  core::PlanKaydi::Ekle, {}, ad(no)},
                                 no});
            continue;
        }
        // Null when the loaded values do not hold the row. adAyni is then false, so the row goes
        // into the plan even if nothing on it changed.
        const QHash<QString, db::Value>* y = yuklenen->degerler({okulNo, s.eskiNo});
        if (metin.isEmpty()) {
            silinen.insert(s.eskiNo);
            kayitlar.append({{yuklenen, {okulNo, s.eskiNo}, {{QStringLiteral("TXTBOLUMACIKLAMA"), QString(), etiket}},
                              core::PlanKaydi::Sil, {}, ad(s.eskiNo)},
                             -1});
            continue;
        }
        // An unchanged name is not enough to skip the row: at another position it still needs a
        // record for its new number. The field is looked up in lower case.
        const bool adAyni = y && core::AyniGorunen(y->value(QStringLiteral("txtbolumaciklama")), metin);
        if (adAyni && no == s.eskiNo)
            continue;
        core::PlanKaydi k{yuklenen, {okulNo, s.eskiNo}, {{QStringLiteral("TXTBOLUMACIKLAMA"), metin, etiket}},
                          core::PlanKaydi::Duzenle, {}, ad(s.eskiNo)};
        // The record is found by its old key and moved to the new one. A mere rename skips this,
        // so its students are not touched.
        if (no != s.eskiNo) {
            k.yeniAnahtar = {okulNo, no};
            tasinan.insert(s.eskiNo, no);
        }
        kayitlar.append({std::move(k), no});
    }

    // The plan deletes and moves in one transaction, but a department cannot
    // take the number of one the same save deletes: those deletions go first,
    // in a save of their own.
    QList<core::PlanKaydi> once;
    QList<core::PlanKaydi> sonra;
    QSet<qint64> hedefler;
    // Example: the list A(1), C(3) and an emptied B(2) gets the numbers 1, 2, 3. C moves to 2, so
    // hedefler is {2}, the deletion of 2 goes into once and the move of C into sonra.
    for (const Kayit& k : kayitlar)
        if (k.hedef != -1)
            hedefler.insert(k.hedef);
    for (Kayit& k : kayitlar) {
        // Element 1 of the key is LNGBOLUMSIRA; element 0 is the school.
        const bool onceSilinir = k.hedef == -1 && hedefler.contains(k.kayit.anahtar.at(1).asInt());
        (onceSilinir ? once : sonra).append(std::move(k.kayit));
    }

    // The students of the departments that moved follow them, read first
    // with their numbers before the save, then given their new ones.
    const auto ogrencileriTasi = [&](db::Database& v, bool tasinirlar) {
        // This runs in both saves. A number that still has a row is passed over: its deletion may
        // belong to the other save, or a moved department may have taken the number since.
        for (const qint64 no : std::as_const(silinen))
            if (v.scalar(QStringLiteral("SELECT Count(*) FROM BOLUMLER WHERE LNGOKULNO = ? AND LNGBOLUMSIRA = ?"),
                         {okulNo, no})
                        .asInt()
                    == 0
                && ogrenciSayisi(okulNo, no) > 0)
                throw BolumReddi{BolumOgrenciliMesaji(no)};
        // The first save only deletes; the students may change numbers only in the save that moves
        // their departments.
        if (!tasinirlar || tasinan.isEmpty())
            return;
        QList<db::Value> eskiler;
        for (auto t = tasinan.cbegin(); t != tasinan.cend(); ++t)
            eskiler.append(t.key());
        // The whole list is read before the first update. If 1 and 2 swap, updating number by
        // number would turn 1 into 2 and then back into 1 together with the real 2s.
        QList<std::pair<qint64, qint64>> ogrenciler;  // boarding number, old department
        {
            db::Recordset rs = v.query(
                QStringLiteral("SELECT OgrenciGenel.Ogr_Konaklik_No, OgrenciGenel.Ogr_BolumNo FROM OgrenciGenel "
                               "INNER JOIN OgrenciKonaklik ON OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No "
                               "WHERE OgrenciKonaklik.A_Ogr_Okul_No = ? AND OgrenciGenel.Ogr_BolumNo IN (?)"),
                {okulNo, db::Value(eskiler)});
            for (; !rs.eof(); rs.moveNext())
                ogrenciler.append({rs.fields(0).asInt(), rs.fields(1).asInt()});
        }
        // Each update names one student and takes the new number from the old one read above, so a
        // number just written is not mapped again.
        for (const auto& [no, eski] : ogrenciler)
            v.execute(QStringLiteral("UPDATE OgrenciGenel SET Ogr_BolumNo = ? WHERE Ogr_Konaklik_No = ?"),
                      {tasinan.value(eski), no}, db::FailOnError);
    };
    const QString basari = QStringLiteral("Kayıt İşlemi Tamamlandı.");
    const auto calistir = [&](QList<core::PlanKaydi>& kayitlari, bool tasinirlar) -> std::optional<core::KayitBildirimi> {
        // An empty part gives no notice at all, so it cannot replace the other part's.
        if (kayitlari.isEmpty())
            return std::nullopt;
        core::KayitPlani plan;
        for (core::PlanKaydi& k : kayitlari)
            plan.ekle(std::move(k));
        // The lambda refers to locals of this function, which is sound because kaydet runs before
        // calistir returns.
        plan.ekYazim([&, tasinirlar](db::Database& v) { ogrencileriTasi(v, tasinirlar); });
        try {
            return plan.kaydet(db_, sor).bildirim(plan, basari);
        } catch (const BolumReddi& red) {
            // Students another copy gave an emptied department meanwhile.
            return core::KayitBildirimi::Kaydedilmedi(red.mesaj, sys::vbExclamation, {}, core::KayitTuru::KosulBozuk);
        }
    };
    // Nothing to write: nothing told.
    core::KayitBildirimi sonuc = core::KayitBildirimi::Degismedi();
    // The order matters: the deletions in once free the numbers that records in sonra take.
    for (const auto& [kayitlari, tasinirlar] : {std::pair{&once, false}, std::pair{&sonra, true}}) {
        const std::optional<core::KayitBildirimi> b = calistir(*kayitlari, tasinirlar);
        if (!b)
            continue;
        // A refusal ends the save here: after a refused first part the second is not tried, and
        // satirlar keeps its old numbers.
        if (!b->kaydedildi)
            return *b;
        // The save is told as written when either part wrote.
        if (sonuc.tur != core::KayitTuru::Kaydedildi || b->tur == core::KayitTuru::Kaydedildi)
            sonuc = *b;
    }

    // The rows now carry the numbers the save stored.
    satirlar = yeni;
    return sonuc;
}

}  // namespace settings
