/*
 * Reads, saves and deletes staff records together with the staff duties (GR_Turu='G') given to
 * their numbers. A load copies the person into a record and, when asked, remembers the stored rows
 * with their rowids; a later save or deletion hands these to a save plan, which gets the caller's
 * question function for its decisions. The remembered rows should therefore come from the load of
 * the same number. Deletion also checks for duties given since that load, before and inside the
 * write. Quick entry stands apart: it inserts unknown numbers directly, in one transaction.
 */
#include "duty/Gorevliler.h"

#include "core/AdresMetni.h"
#include "core/YuklenenDegerler.h"
#include "rooms/OdaTablosu.h"

#include <QSet>

namespace duty {

namespace {

// The row's identity first, then the fields the screen shows.
const QString kGorevliSutunlari = QStringLiteral(
    "SELECT rowid, G_Sicil_No, G_Adi, G_Soyadi, G_Gorevi, G_GorevYeri, G_Ev_Adres_1, G_IL, G_Ilce, G_Ev_Tel, "
    "G_Cep_Tel, G_EMail FROM Gorevli");

// The recordset must stand on a row; IlkSatir has checked that. The address is taken raw because
// AdresBirlestir stores it as blank-padded lines, whose positions would shift if blanks were
// dropped.
GorevliKaydi SatirdanKayit(db::Recordset& rs)
{
    GorevliKaydi k;
    k.sicilNo = rs.fields("G_Sicil_No").asInt();
    k.adi = core::Metin(rs.fields("G_Adi").value());
    k.soyadi = core::Metin(rs.fields("G_Soyadi").value());
    k.gorevi = core::Metin(rs.fields("G_Gorevi").value());
    k.gorevYeri = rs.fields("G_GorevYeri").asInt();
    k.adres = rs.fields("G_Ev_Adres_1").asString();  // the lines keep their blanks
    k.il = core::Metin(rs.fields("G_IL").value());
    k.ilce = core::Metin(rs.fields("G_Ilce").value());
    k.evTel = core::Metin(rs.fields("G_Ev_Tel").value());
    k.cepTel = core::Metin(rs.fields("G_Cep_Tel").value());
    k.email = core::Metin(rs.fields("G_EMail").value());
    return k;
}

// The staff duties of a number as stored now, each row remembered with its
// identity.
void NobetleriHatirla(db::Database& v, qint64 sicilNo, YuklenenNobetler& n)
{
    n.temizle();
    db::Recordset rs = v.query(QStringLiteral("SELECT rowid, * FROM Nobet WHERE GR_No=? AND GR_Turu='G' "
                                              "ORDER BY GR_Tarih, GR_Nobet_No"),
                               {sicilNo});
    for (; !rs.eof(); rs.moveNext()) {
        // The values stand in the order of the key columns named in the YuklenenNobetler
        // constructor. GorevliSil relies on it too, reading the date at position 0 and the slot
        // number at position 2.
        const db::Params anahtar{rs.fields("GR_Tarih").value(), rs.fields("GR_Turu").value(),
                                 rs.fields("GR_Nobet_No").value(), rs.fields("GR_No").value()};
        n.degerler.kucukAdlarlaHatirla(anahtar, core::KucukAdlaSatir(rs, 1), rs.fields(0).value().asInt());
        n.anahtarlar.append(anahtar);
    }
    // Set last: if the reading breaks off with an exception, the number stays empty and GorevliSil
    // reads the duties afresh instead of trusting half a list.
    n.sicilNo = sicilNo;
}

// Appends a condition or an order to the shared SELECT and takes its first row. Both memories are
// emptied before the test for a row, so after a search without result they no longer hold the
// person shown before. Either pointer may be null when the caller wants no memory.
std::optional<GorevliKaydi> IlkSatir(db::Database& v, const QString& kosul, const db::Params& p,
                                     core::YuklenenDegerler* yuklenen, YuklenenNobetler* nobetler)
{
    // The person and his duties as one picture of the file.
    db::Transaction okuma(v, db::Transaction::Read);
    db::Recordset rs = v.query(kGorevliSutunlari + kosul, p);
    if (yuklenen)
        yuklenen->temizle();
    if (nobetler)
        nobetler->temizle();
    if (rs.eof())
        return std::nullopt;
    GorevliKaydi k = SatirdanKayit(rs);
    // Each remembered with the identity of its row: a person deleted and
    // registered again under the number is another person.
    if (yuklenen)
        yuklenen->kucukAdlarlaHatirla({rs.fields("G_Sicil_No").value()}, core::KucukAdlaSatir(rs, 1),
                                      rs.fields(0).value().asInt());
    rs.close();
    // The number comes from the row found, not from the caller: a step to the next or last person
    // learns it only here.
    if (nobetler)
        NobetleriHatirla(v, k.sicilNo, *nobetler);
    okuma.commit();
    return k;
}

// Staff duties of the number stored now that are not among the loaded
// ones (another copy gave them since).
int EklenmisNobetler(db::Database& v, qint64 sicilNo, const YuklenenNobetler& n)
{
    int eklenen = 0;
    db::Recordset rs = v.query(QStringLiteral("SELECT rowid, GR_Tarih, GR_Turu, GR_Nobet_No, GR_No FROM Nobet "
                                              "WHERE GR_No=? AND GR_Turu='G'"),
                               {sicilNo});
    for (; !rs.eof(); rs.moveNext()) {
        const db::Params anahtar{rs.fields(1).value(), rs.fields(2).value(), rs.fields(3).value(),
                                 rs.fields(4).value()};
        // A duty is new when its key was not loaded, or when the key is known but sits on another
        // rowid, which means it was deleted and given again. Loaded duties that have since gone
        // are not counted.
        if (!n.degerler.iceriyor(anahtar) || n.degerler.kimlik(anahtar) != rs.fields(0).value().asInt())
            ++eklenen;
    }
    return eklenen;
}

// Thrown inside the deletion's write: it is rolled back whole. `eklenen`
// staff duties another copy gave him meanwhile; none: he or a duty of his
// was kept on "Hayır".
struct SilmeDurdu {
    int eklenen = 0;
};

QString GorevliAdi(qint64 sicilNo)
{
    return QStringLiteral("%1 sicil numaralı görevli").arg(sicilNo);
}

// The refusal of a deletion that found staff duties another copy gave him
// since the load.
core::KayitBildirimi NobetEklenmisBildirimi(qint64 sicilNo, int eklenen)
{
    return core::KayitBildirimi::Kaydedilmedi(
        QStringLiteral("%1 sicil numaralı görevliye, ekrana getirildikten sonra başka bir yerden %2 nöbet "
                       "verilmiş. Görevli ve nöbetleri silinmedi.\nEkranda görevlinin şimdiki nöbetleri "
                       "gösteriliyor; yine de silmek isterseniz yeniden silin.")
            .arg(sicilNo)
            .arg(eklenen),
        sys::vbExclamation, {}, core::KayitTuru::KosulBozuk);
}

}  // namespace

// Blank text, text longer than kSicilNoUzunlugu after trimming and text SayiOku refuses all give
// nullopt. What that means is up to the caller: GorevliBul mostly goes to the first person, quick
// entry rejects the row.
std::optional<qint64> SicilNoOku(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.isEmpty() || t.size() > kSicilNoUzunlugu)
        return std::nullopt;
    bool gecerli = false;
    const qint64 n = core::SayiOku(t, &gecerli);
    if (!gecerli)
        return std::nullopt;
    return n;
}

// Each line is padded or cut to exactly kAdresSatiri characters, so the result has three times
// that length even for empty lines. At a width of 5, "Ab", "" and "Sokak 12" would become "Ab"
// with three blanks, five blanks and "Sokak".
QString AdresBirlestir(const QString& satir1, const QString& satir2, const QString& satir3)
{
    return satir1.leftJustified(kAdresSatiri, u' ', true) + satir2.leftJustified(kAdresSatiri, u' ', true)
           + satir3.leftJustified(kAdresSatiri, u' ', true);
}

// The counterpart of AdresBirlestir: short lines are padded to the same width. Nothing is cut
// here, so a line that comes back longer stays whole.
QStringList AdresBol(const QString& adres)
{
    QStringList satirlar = core::AdresSatirlari(adres, 3);
    for (QString& s : satirlar) s = s.leftJustified(kAdresSatiri, u' ');
    return satirlar;
}

// The number alone is the key, so the values are looked up by {sicilNo} in both saving and
// deleting.
core::YuklenenDegerler YuklenenGorevli()
{
    return core::YuklenenDegerler(QStringLiteral("Gorevli"), {QStringLiteral("G_Sicil_No")});
}

// These four columns together identify a duty. Their order is part of the contract:
// NobetleriHatirla and EklenmisNobetler build their keys in the same order.
YuklenenNobetler::YuklenenNobetler()
    : degerler(QStringLiteral("Nobet"), {QStringLiteral("GR_Tarih"), QStringLiteral("GR_Turu"),
                                         QStringLiteral("GR_Nobet_No"), QStringLiteral("GR_No")})
{
}

// An empty sicilNo says that nobody's duties are loaded. That differs from a set number with no
// keys, which stands for a person who was loaded and has no duties.
void YuklenenNobetler::temizle()
{
    degerler.temizle();
    anahtarlar.clear();
    sicilNo.reset();
}

std::optional<GorevliKaydi> GorevliOku(db::Database& v, qint64 sicilNo, core::YuklenenDegerler* y,
                                       YuklenenNobetler* n)
{
    return IlkSatir(v, QStringLiteral(" WHERE G_Sicil_No=?"), {sicilNo}, y, n);
}

// Next and previous compare numbers, so the one in the box need not exist: with 10, 20 and 30
// stored and 15 in the box, Sonraki finds 20 and Onceki 10. Past either end the result is nullopt,
// without wrapping round. A box that holds no readable number leads to the first person, except
// for Bitis, which ignores the box.
std::optional<GorevliKaydi> GorevliBul(db::Database& v, GorevliGezinti gezinti, const QString& kutu,
                                       core::YuklenenDegerler* y, YuklenenNobetler* n)
{
    const std::optional<qint64> no = SicilNoOku(kutu);
    const QString ilk = QStringLiteral(" ORDER BY G_Sicil_No LIMIT 1");
    switch (gezinti) {
    case GorevliGezinti::Numara:
        // A readable number that nobody has gives nullopt; only an unreadable one falls back to
        // the first person.
        return no ? GorevliOku(v, *no, y, n) : IlkSatir(v, ilk, {}, y, n);
    case GorevliGezinti::Baslangic:
        return IlkSatir(v, ilk, {}, y, n);
    case GorevliGezinti::Bitis:
        return IlkSatir(v, QStringLiteral(" ORDER BY G_Sicil_No DESC LIMIT 1"), {}, y, n);
    case GorevliGezinti::Sonraki:
        if (!no)
            return IlkSatir(v, ilk, {}, y, n);
        return IlkSatir(v, QStringLiteral(" WHERE G_Sicil_No>? ORDER BY G_Sicil_No LIMIT 1"), {*no}, y, n);
    case GorevliGezinti::Onceki:
        if (!no)
            return IlkSatir(v, ilk, {}, y, n);
        return IlkSatir(v, QStringLiteral(" WHERE G_Sicil_No<? ORDER BY G_Sicil_No DESC LIMIT 1"), {*no}, y, n);
    }
    return std::nullopt;
}

// The joins drop a duty whose slot, or whose slot's place, is no longer stored. Deletion counts
// straight from Nobet, so it can report more duties than this list shows.
QList<GorevliNobeti> GorevliNobetleri(db::Database& v, qint64 sicilNo)
{
    QList<GorevliNobeti> liste;
    db::Recordset rs = v.query(QStringLiteral("SELECT N.GR_Tarih, GY.GY_Adi FROM Nobet N, NobetZaman NZ, GorevYeri GY "
                                              "WHERE N.GR_Nobet_No=NZ.NB_No AND NZ.NB_Yeri_No=GY.GY_No "
                                              "AND N.GR_Turu='G' AND N.GR_No=? ORDER BY N.GR_Tarih"),
                               {sicilNo});
    for (; !rs.eof(); rs.moveNext())
        liste.append({rs.fields("GR_Tarih").asDate(), core::Metin(rs.fields("GY_Adi").value())});
    return liste;
}

// The key itself is selected, and a key that matched cannot be null: null means there is no such
// row. GorevliVar works the same way.
bool GorevYeriVar(db::Database& v, qint64 gorevYeriNo)
{
    return !v.scalar(QStringLiteral("SELECT GY_No FROM GorevYeri WHERE GY_No=?"), {gorevYeriNo}).isNull();
}

bool GorevliVar(db::Database& v, qint64 sicilNo)
{
    return !v.scalar(QStringLiteral("SELECT G_Sicil_No FROM Gorevli WHERE G_Sicil_No=?"), {sicilNo}).isNull();
}

GorevliYazimSonucu GorevliYaz(db::Database& v, const GorevliKaydi& k, core::YuklenenDegerler* yuklenen,
                              const core::DegisiklikSorucu& sor)
{
    // An unknown place ends the save before a plan is built, so nothing is asked and nothing
    // written.
    if (!GorevYeriVar(v, k.gorevYeri))
        return {core::KayitBildirimi::Kaydedilmedi(kYerKayitliDegilMetni.toString(), 0), 0};
    // The number is not among the fields because it is the key. Saving under a changed number is
    // thus the saving of another person, not a renumbering of the loaded one.
    QList<core::YazilacakAlan> alanlar{{QStringLiteral("G_Adi"), k.adi, QStringLiteral("Görevli Adı")},
                                       {QStringLiteral("G_Soyadi"), k.soyadi, QStringLiteral("Görevli Soyadı")},
                                       {QStringLiteral("G_Gorevi"), k.gorevi, QStringLiteral("Görevli Görevi")},
                                       {QStringLiteral("G_GorevYeri"), k.gorevYeri, QStringLiteral("Görev Yeri No")},
                                       {QStringLiteral("G_Ev_Adres_1"), k.adres, QStringLiteral("Ev Adresi")},
                                       {QStringLiteral("G_IL"), k.il, QStringLiteral("İl")},
                                       {QStringLiteral("G_Ilce"), k.ilce, QStringLiteral("İlçe")},
                                       {QStringLiteral("G_Ev_Tel"), k.evTel, QStringLiteral("Ev Telefon No")},
                                       {QStringLiteral("G_Cep_Tel"), k.cepTel, QStringLiteral("Cep Telefon No")},
                                       {QStringLiteral("G_EMail"), k.email, QStringLiteral("EMail Adresi")}};
    core::YuklenenDegerler yerel = YuklenenGorevli();
    // With loaded values given, they decide between edit and insert: a number they do not hold is
    // planned as an insert. The file is asked only when the caller passed none.
    const bool duzenle = yuklenen ? yuklenen->iceriyor({k.sicilNo}) : GorevliVar(v, k.sicilNo);
    core::KayitPlani plan;
    plan.ekle({yuklenen ? yuklenen : &yerel, {k.sicilNo}, alanlar,
               duzenle ? core::PlanKaydi::Duzenle : core::PlanKaydi::Ekle, {}, GorevliAdi(k.sicilNo)});
    const core::KayitSonucu s = plan.kaydet(v, sor);
    return {s.bildirim(plan), s.hayirIleKalan};
}

// Works in stages: fill in whatever was not loaded, refuse if duties were added since, plan the
// person and his loaded duties as deletions, check inside the write that nothing is left, and word
// the outcome. The two local memories stand at function level because the plan and its extra step
// are given their addresses.
GorevliSilmeSonucu GorevliSil(db::Database& v, qint64 sicilNo, core::YuklenenDegerler* yuklenen,
                              const core::DegisiklikSorucu& sor, YuklenenNobetler* nobetler)
{
    const QString ad = GorevliAdi(sicilNo);
    core::KayitPlani plan;
    core::YuklenenDegerler yerel = YuklenenGorevli();
    YuklenenNobetler yerelNobetler;
    const bool yuklu = yuklenen && yuklenen->iceriyor({sicilNo});
    if (!yuklu || !nobetler || nobetler->sicilNo != sicilNo) {
        // What the screen did not load is taken as stored now, in one read:
        // nobody shown under the number, the person; no duties loaded with
        // him, his duties (a number nobody has deletes nothing, and a plan
        // with nothing to write tells nothing).
        db::Transaction okuma(v, db::Transaction::Read);
        if (!yuklu) {
            if (!yerel.oku(v, {sicilNo})) return {core::KayitBildirimi::Degismedi(), 0};
            yuklenen = &yerel;
        }
        // The number is compared as well as the pointer, so duties remembered for another person,
        // or a memory that was cleared, are replaced by a fresh read.
        if (!nobetler || nobetler->sicilNo != sicilNo) {
            NobetleriHatirla(v, sicilNo, yerelNobetler);
            nobetler = &yerelNobetler;
        }
        okuma.commit();
    }
    {
        // A duty another copy gave him since the load is none the clerk saw:
        // refused before anything is asked (and again inside the write).
        db::Transaction okuma(v, db::Transaction::Read);
        const int eklenen = EklenmisNobetler(v, sicilNo, *nobetler);
        okuma.commit();
        if (eklenen > 0)
            return {NobetEklenmisBildirimi(sicilNo, eklenen), 0};
    }
    // The person has to be the first entry of the plan: the outcome below looks for index 0 among
    // the deleted ones to tell whether his own row went.
    plan.ekle({yuklenen, {sicilNo},
               {{QStringLiteral("G_Adi"), {}, QStringLiteral("Görevli Adı")},
                {QStringLiteral("G_Soyadi"), {}, QStringLiteral("Görevli Soyadı")},
                {QStringLiteral("G_Gorevi"), {}, QStringLiteral("Görevli Görevi")},
                {QStringLiteral("G_GorevYeri"), {}, QStringLiteral("Görev Yeri No")},
                {QStringLiteral("G_Ev_Adres_1"), {}, QStringLiteral("Ev Adresi")},
                {QStringLiteral("G_IL"), {}, QStringLiteral("İl")},
                {QStringLiteral("G_Ilce"), {}, QStringLiteral("İlçe")},
                {QStringLiteral("G_Ev_Tel"), {}, QStringLiteral("Ev Telefon No")},
                {QStringLiteral("G_Cep_Tel"), {}, QStringLiteral("Cep Telefon No")},
                {QStringLiteral("G_EMail"), {}, QStringLiteral("EMail Adresi")}},
               core::PlanKaydi::Sil, {}, ad});
    // His duties as loaded go with him, each only while it is as compared.
    QList<int> nobetKayitlari;
    // With no duties the plan holds the person alone. The index of each duty entry is kept, so
    // that the deleted duties can be counted apart from him.
    for (const db::Params& anahtar : nobetler->anahtarlar) {
        const QString tarih = anahtar.at(0).asDate().toString(QStringLiteral("dd.MM.yyyy"));
        const QString nobet = QStringLiteral("%1 tarihli %2 numaralı nöbeti").arg(tarih).arg(anahtar.at(2).asInt());
        nobetKayitlari << plan.ekle({&nobetler->degerler, anahtar,
                                     {{QStringLiteral("GR_GorevliTuru"), {}, nobet + QStringLiteral(": görevli türü")},
                                      {QStringLiteral("GR_NobetSaati"), {}, nobet + QStringLiteral(": kaç saat")},
                                      {QStringLiteral("GR_NobetSaataraligi1"), {}, nobet + QStringLiteral(": başlangıç")},
                                      {QStringLiteral("GR_NobetSaataraligi2"), {}, nobet + QStringLiteral(": bitiş")}},
                                     core::PlanKaydi::Sil, {}, ad + QStringLiteral(", ") + nobet});
    }
    // Inside the write, after the deletions: the person and every staff
    // duty of his are gone. One kept on "Hayır", or a duty another copy gave
    // him meanwhile, rolls the whole deletion back.
    const qint64 kimlik = yuklenen->kimlik({sicilNo});
    plan.ekYazim([&, sicilNo, kimlik](db::Database& d) {
        // With a known rowid only that very row counts as kept; somebody registered anew under the
        // number has another one. A kimlik of 0 gives no row to look for, so the number alone is
        // checked.
        const bool kaldi = kimlik != 0
            ? !d.scalar(QStringLiteral("SELECT rowid FROM Gorevli WHERE rowid=? AND G_Sicil_No=?"), {kimlik, sicilNo})
                   .isNull()
            : GorevliVar(d, sicilNo);
        // Added duties are tested first because they need a message with their count. The check
        // after it finds any staff duty still there, including loaded ones that were kept, and
        // throws with 0. With one added and one kept, the added one decides the message.
        if (const int eklenen = EklenmisNobetler(d, sicilNo, *nobetler); eklenen > 0)
            throw SilmeDurdu{eklenen};
        if (kaldi || d.scalar(QStringLiteral("SELECT COUNT(*) FROM Nobet WHERE GR_No=? AND GR_Turu='G'"), {sicilNo})
                             .asInt() > 0)
            throw SilmeDurdu{};
    });
    core::KayitSonucu s;
    // Only SilmeDurdu is handled here; any other exception goes on to the caller.
    try {
        s = plan.kaydet(v, sor);
    } catch (const SilmeDurdu& d) {
        if (d.eklenen > 0)
            return {NobetEklenmisBildirimi(sicilNo, d.eklenen), 0};
        // Kept on "Hayır": nothing done, nothing to tell.
        return {core::KayitBildirimi::Kaydedilmedi({}, sys::vbExclamation, {}, core::KayitTuru::Degismedi), 0};
    }
    GorevliSilmeSonucu sonuc;
    // A plan of the person and three duties, all deleted, gives 3: his own index is not in
    // nobetKayitlari.
    for (const int i : plan.silinenler())
        sonuc.nobet += nobetKayitlari.contains(i) ? 1 : 0;
    // If the result is not a completed deletion, its own message is used. Otherwise the person's
    // index among the deleted tells whether this call removed him or he was already gone.
    if (s.silme() != core::KayitSonucu::Silme::Silindi) {
        sonuc.bildirim = s.silmeBildirimi(plan, ad);
    } else if (plan.silinenler().contains(0)) {
        sonuc.bildirim = s.bildirim(plan, sonuc.nobet == 0
                                              ? QStringLiteral("%1 silindi; silinecek nöbeti yoktu.").arg(ad)
                                              : QStringLiteral("%1 ve %2 nöbeti silindi.").arg(ad).arg(sonuc.nobet));
    } else {
        // He himself had gone first through another copy; his loaded
        // duties went: told as one gone, with the duties deleted.
        sonuc.bildirim = core::ZatenSilinmisBildirimi(ad);
        if (sonuc.nobet > 0)
            sonuc.bildirim.metin += QStringLiteral(" Ekrandaki %1 nöbeti silindi.").arg(sonuc.nobet);
    }
    return sonuc;
}

QList<GorevliKisisi> GorevliKisileri(db::Database& v)
{
    QList<GorevliKisisi> liste;
    db::Recordset rs = v.query(QStringLiteral("SELECT G_Sicil_No, G_Adi, G_Soyadi FROM Gorevli ORDER BY G_Sicil_No"));
    for (; !rs.eof(); rs.moveNext())
        liste.append({rs.fields("G_Sicil_No").asInt(), core::Metin(rs.fields("G_Adi").value()),
                      core::Metin(rs.fields("G_Soyadi").value())});
    return liste;
}

// Each row ends in one of four ways: a blank number is passed over without a report, an unreadable
// one goes to reddedilen, a known one to atlanan, and the rest are inserted. The lists hold row
// positions from zero. Blank, 12, unreadable, 12 gives one inserted, position 2 rejected and
// position 3 skipped, if 12 was not stored before.
HizliKayitSonucu HizliGorevliKaydet(db::Database& v, const QList<HizliGorevliSatiri>& satirlar)
{
    HizliKayitSonucu sonuc;
    db::Transaction tx(v);
    QSet<qint64> eklenen;
    for (int i = 0; i < satirlar.size(); ++i) {
        const HizliGorevliSatiri& s = satirlar[i];
        if (s.sicilNo.trimmed().isEmpty())
            continue;
        const std::optional<qint64> no = SicilNoOku(s.sicilNo);
        if (!no) {
            sonuc.reddedilen.append(i);
            continue;
        }
        // The set catches a number repeated within the list, GorevliVar one stored before. The
        // parsed numbers are compared, not the texts, and an existing person is never overwritten.
        if (eklenen.contains(*no) || GorevliVar(v, *no)) {
            sonuc.atlanan.append(i);
            continue;
        }
        // A row without a place is stored with a null one, and a given place is not looked up
        // here, unlike in GorevliYaz. The address and the other columns the list lacks get a blank
        // or an empty text instead of null.
        v.execute(QStringLiteral("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi, G_Gorevi, G_GorevYeri, "
                                 "G_Ev_Adres_1, G_IL, G_Ilce, G_Ev_Tel, G_Cep_Tel, G_EMail) "
                                 "VALUES (?,?,?,?,?,' ','','',?,?,'')"),
                  {*no, s.adi, s.soyadi, s.gorevi, s.gorevYeri ? db::Value(*s.gorevYeri) : db::Value(), s.evTel,
                   s.cepTel},
                  db::FailOnError);
        eklenen.insert(*no);
        ++sonuc.eklenen;
    }
    // Reached only after the whole list has been walked, so the inserted rows are committed
    // together.
    tx.commit();
    return sonuc;
}

}  // namespace duty
