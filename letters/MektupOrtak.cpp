/*
 * Holds the shared groundwork of the absence letters: template text, work tables, page geometry
 * and warning dates. A template is loaded from its file or from a standard text, then filled per
 * student. Letter rows and day rows are tied together only by the boarding number kept as text in
 * each table, and the runs of that number in the day table decide where a letter starts. The
 * layout code first remembers the designed positions and then works from them for the margins in
 * force. Warning dates are saved against the rows remembered during a scan, so the scan's read has
 * to come before the save.
 */
#include "letters/MektupOrtak.h"

#include "core/AdresMetni.h"
#include "core/Degerler.h"
#include "core/KayitPlani.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "documents/AdresYazimi.h"
#include "letters/YurtMektubu.h"
#include "platform/db/Database.h"
#include "platform/report/PageSteps.h"
#include "platform/report/Report.h"
#include "platform/report/Section.h"
#include "platform/report/ReportMargins.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/text/Cp1254.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace letters {

namespace {

// Starts with a blank because both texts using it break off right after "Belgeye bağlı".
const QString kSonu =
    QStringLiteral(" özürünün bildirilmesini, bu hususta görüşmek üzere Müdürlüğümüze başvurmanızı,") +
    QStringLiteral(" aksi halde yönetmelik gereğince hakkında işlem yapılacağının bilinmesini rica ederim.");

}  // namespace

QString StandartMektupMetni()
{
    return QStringLiteral("Konaklığımıza kayıtlı ") + QStringLiteral("-NUMARA- no'lu ") +
           QStringLiteral("-ADSOYAD- aşağıda yazılı günlerde okula gelmemiştir. Belgeye bağlı") + kSonu;
}

QString StandartEtutMektupMetni()
{
    return QStringLiteral("Konaklığımıza kayıtlı ") + QStringLiteral("-NUMARA- no'lu ") +
           QStringLiteral("-ADSOYAD- aşağıda yazılı günlerde etüde gelmemiştir. Belgeye bağlı") + kSonu;
}

QString StandartOzelMektupMetni()
{
    return QStringLiteral("-SINIF- sınıfından ") + QStringLiteral("-NUMARA- numaralı ") +
           QStringLiteral("-ADSOYAD- devamsızlığı ders yılı başından beri ") +
           QStringLiteral("-GUN- günü bulmuştur. Yönetmeliğin devamla ilgili maddesine göre, 'Bir ders yılı içinde "
                          "yirmi gün okula devam etmeyen öğrenci, kanaat notları ne olursa olsun, başarısız sayılır.'") +
           QStringLiteral(" ") +
           QStringLiteral("Durumun ciddiyeti göz önüne alınarak , Okul-Aile işbirliği içerisinde, acilen önlem "
                          "alınmasını rica ederiz.");
}

QString SablonYolu(QStringView dosyaAdi)
{
    return sys::resolvePath(core::oturum().ProgramKlasoru + QLatin1Char('/') + dosyaAdi.toString());
}

SablonOkumasi SablonOku(const QString& yol)
{
    SablonOkumasi s;
    QFile f(yol);
    // A folder of this name counts as a missing file, because only a regular file passes.
    if (!QFileInfo(yol).isFile()) return s;
    // Set before the open, so that a file which exists but cannot be read is not taken for a
    // missing one; SablonYukle would otherwise write the standard text over it.
    s.var = true;
    if (!f.open(QIODevice::ReadOnly)) {
        s.hata = QStringLiteral("%1 dosyası okunamadı.").arg(QFileInfo(yol).fileName());
        return s;
    }
    QString metin = text::fromCp1254(f.readAll());
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The one line end the writer puts after the text.
    if (metin.endsWith(QLatin1Char('\n'))) metin.chop(1);
    // Only one line end was taken off, so a text that itself ends in a break keeps it: "A" and a
    // break is stored with two CR LF and comes back as "A" and one break.
    s.metin = metin;
    return s;
}

QString SayiSatiri(const QString& sutun9)
{
    static const QString kBaslik = QStringLiteral("Sayı : ");
    // "Sayı : 510" gives "510"; a value without the caption is returned unchanged.
    return sutun9.startsWith(kBaslik) ? sutun9.mid(kBaslik.size()) : sutun9;
}

QString SablonYaz(const QString& yol, const QString& metin)
{
    const QString ad = QFileInfo(yol).fileName();
    QString d = metin;
    // All line ends are first brought to a single "\n" and only then widened to CR LF. Widening
    // directly would turn an existing "\r\n" into "\r\r\n".
    d.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    d.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    d.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Added even when the text already ends in a break; SablonOku takes exactly this one off
    // again.
    d += QStringLiteral("\r\n");
    int yazilamayan = 0;
    const QByteArray baytlar = text::toCp1254(d, &yazilamayan);
    // Checked before the file is touched, so a refused text leaves the stored template as it was.
    if (yazilamayan > 0)
        return QStringLiteral("%1 dosyasına yazılamayan karakterler var; metin kaydedilmedi.").arg(ad);
    if (!sys::writeOwnerOnlyFile(yol, baytlar).isEmpty())
        return QStringLiteral("%1 dosyasına yazılamadı.").arg(ad);
    return {};
}

SablonYuklemesi SablonYukle(QStringView dosyaAdi, const QString& standartMetin, bool yazabilir)
{
    SablonYuklemesi y;
    const QString yol = SablonYolu(dosyaAdi);
    const SablonOkumasi o = SablonOku(yol);
    // An existing file ends the matter here even when it could not be read: the text is then
    // empty, `hata` says why, and nothing is written.
    if (o.var) {
        y.metin = o.metin;
        y.hata = o.hata;
        return y;
    }
    y.metin = standartMetin;
    // A failed write only fills `hata`; the caller still gets the standard text to work with.
    if (yazabilir) y.hata = SablonYaz(yol, standartMetin);
    return y;
}

QString YerTutuculariDoldur(const QString& metin, const QString& sinif, qint64 numara, const QString& adSoyad,
                            int gunSayisi)
{
    // The order matters when a value looks like a placeholder: a name containing "-GUN-" would be
    // filled by the later day step, while a class or name inserted after its own step is not
    // searched by that step again.
    QString s = metin;
    s.replace(QStringLiteral("-SINIF-"), sinif);
    s.replace(QStringLiteral("-ADSOYAD-"), adSoyad);
    s.replace(QStringLiteral("-NUMARA-"), QString::number(numara));
    s.replace(QStringLiteral("-GUN-"), QString::number(gunSayisi));
    return s;
}

// ---------------------------------------------------------------------------

int MektupTablosu::satirEkle()
{
    // The size_t argument builds a row of that many empty texts, so each row has all its columns
    // from the start and metin and yaz need no check per row.
    satirlar_.emplace_back(size_t(sutunSayisi_));
    return int(satirlar_.size());
}

QString MektupTablosu::metin(int satir, int sutun) const
{
    // Numbers start at 1 here and at 0 in the vectors, hence the subtraction below once the range
    // is known to hold.
    if (satir < 1 || satir > satirSayisi() || sutun < 1 || sutun > sutunSayisi_) return {};
    return satirlar_[size_t(satir - 1)][size_t(sutun - 1)];
}

void MektupTablosu::yaz(int satir, int sutun, const QString& deger)
{
    // A write outside the table is dropped silently; the table does not grow, so satirEkle must
    // come first.
    if (satir < 1 || satir > satirSayisi() || sutun < 1 || sutun > sutunSayisi_) return;
    satirlar_[size_t(satir - 1)][size_t(sutun - 1)] = deger;
}

int BaslikSatiri(const MektupTablosu& baslik, qint64 numara)
{
    const QString n = QString::number(numara);
    for (int r = 1; r <= baslik.satirSayisi(); ++r)
        if (baslik.metin(r, kBaslikNumaraSutunu).trimmed() == n) return r;
    return 0;
}

// Compares dates as text, so the same day written in two ways counts twice, while one day listed
// with two kinds counts once. The rows of a number need not be adjacent here, unlike in
// GunYerleri.
int FarkliTarihSayisi(const MektupTablosu& gunler, qint64 numara)
{
    const QString n = QString::number(numara);
    QSet<QString> tarihler;
    for (int r = 1; r <= gunler.satirSayisi(); ++r) {
        if (gunler.metin(r, kGunNumaraSutunu).trimmed() != n) continue;
        const QString t = gunler.metin(r, 2).trimmed();
        if (!t.isEmpty()) tarihler.insert(t);
    }
    return int(tarihler.size());
}

std::array<QString, 4> OkulAdiParcalari(const QString& okulAdi)
{
    std::array<QString, 4> p;
    // A name of 130 characters gives slices of 60, 60 and 10 and an empty fourth one; what lies
    // beyond 240 characters is left out.
    for (int i = 0; i < 4; ++i) p[size_t(i)] = okulAdi.mid(i * 60, 60).trimmed();
    return p;
}

// ---------------------------------------------------------------------------

QString VeliAdresi(const QString& evAdresi, const QString& isAdresi)
{
    // As every page prints an address: the form's lines of 30 joined with
    // one blank, so a full line never runs into the next one's first word.
    const QString ev = core::AdresMetni(evAdresi);
    // The work address is used only when the home address comes out empty after its lines are
    // joined.
    return ev.isEmpty() ? core::AdresMetni(isAdresi) : ev;
}

void VeliAdresiniYerlestir(rpt::Report& r, rpt::Section& s, const std::array<QString, 3>& kutular,
                           const QString& satir1, const QString& satir2, const QString& satir3)
{
    QList<rpt::TextControl*> l;
    // The boxes are gathered in the order of `kutular`, which is the order the address runs
    // through them.
    for (const QString& ad : kutular) l << r.text(ad);
    documents::AdresiSatirlaraYerlestir(l, s, core::AdresMetni(QStringList{satir1, satir2, satir3}),
                                        {10, 9.5, 9, 8.5, 8});
}

// ---------------------------------------------------------------------------

int BlokSatirSayisi(double govdeYuksekligi)
{
    // The small addend keeps a body of exact lines from losing one to rounding: 4800 / 240 may
    // come out just under 20 and would be floored to 19. A 4800-twip body gives 20 lines a column
    // and a block of 60; a body under 240 still gives one line a column, a block of 3.
    const int sutunBasina = std::max(1, int(std::floor(govdeYuksekligi / kGunSatiriYuksekligi + 1e-6)));
    return sutunBasina * kGunSutunSayisi;
}

// Copies every control's designed rectangle, and a line's two ends, so that uygula computes from
// these and repeated calls do not narrow an already narrowed letter. The controls are kept as
// plain pointers into the report, so they must outlive this object's use.
void MektupGenisligi::tasarimiAl(rpt::Report& r)
{
    genislik_ = r.printWidth;
    r.narrowestWidth = kEnDarMektupGenisligi;
    yerler_.clear();
    for (rpt::Section* s : {&r.pageHeader(), &r.pageFooter(), &r.detail()})
        for (int i = 0; i < s->count(); ++i) {
            rpt::Control* c = s->at(i);
            Yer y{c, c->rect, {}, {}, s == &r.detail()};
            if (auto* l = dynamic_cast<rpt::LineControl*>(c)) y.p1 = l->p1, y.p2 = l->p2;
            yerler_.push_back(y);
        }
}

// Needs tasarimiAl first, since the scale divides by the designed width. It sets the report's left
// margin and print width and then moves each remembered control.
void MektupGenisligi::uygula(rpt::Report& r) const
{
    rpt::PageSettings& p = r.pageSettings();
    const rpt::BodyAcross oda = rpt::marginsAcross(p);
    // The room between the margins, but never under the narrowest width nor over the designed one.
    // For a letter designed 11400 wide, a room of 12000 gives 11400, a room of 11000 gives 11000
    // and a room of 10000 gives 10886.
    const double genislik = std::min(genislik_, std::max(kEnDarMektupGenisligi, oda.width()));
    // Off the strip printers cannot print, so that the page is drawn where
    // the margin puts it rather than moved back.
    p.leftMargin = oda.left;
    // The half twip absorbs rounding, so a letter that just fits is not treated as too wide.
    if (oda.width() < genislik - 0.5) {
        // Margins that leave less than the letter's narrowest width cannot
        // both be kept (the form said so): rather than running over the
        // right one, the letter stands in the middle of what the paper
        // prints.
        rpt::PageSettings tam = p;
        // Both margins are zeroed on a copy, only to learn the paper's printable span; the
        // report's own settings keep their right margin.
        tam.leftMargin = tam.rightMargin = 0;
        const rpt::BodyAcross kagit = rpt::marginsAcross(tam);
        // Centres the letter, but does not let it start left of the printable span when the letter
        // is wider than that span.
        p.leftMargin = std::max(kagit.left, kagit.left + (kagit.width() - genislik) / 2);
    }
    r.printWidth = genislik;
    const double f = genislik / genislik_;
    // Day lines are measured against one of the three columns, not the whole letter. Going from
    // 11400 to 10886 takes a column from 3800 to about 3628.7, so the cell at its end loses about
    // 171.3 twips.
    const double sutun = genislik_ / kGunSutunSayisi, yeniSutun = genislik / kGunSutunSayisi;
    for (const Yer& y : yerler_) {
        QRectF k = y.kutu;
        if (y.gunSatiri) {
            // The cell that ends the column takes the change.
            if (k.right() > sutun - rpt::steps::kEndsTw) k.setRight(k.right() + yeniSutun - sutun);
        } else {
            // Only the horizontal measures are scaled; tops and heights stay, so the vertical fit
            // worked out for the page is not disturbed.
            k = QRectF(k.left() * f, k.top(), k.width() * f, k.height());
        }
        y.kontrol->rect = k;
        if (auto* l = dynamic_cast<rpt::LineControl*>(y.kontrol)) {
            l->p1 = QPointF(y.p1.x() * (y.gunSatiri ? 1 : f), y.p1.y());
            l->p2 = QPointF(y.p2.x() * (y.gunSatiri ? 1 : f), y.p2.y());
        }
    }
}

int GunBlogunuYerlestir(rpt::Report& r, double altBilgiYuksekligi)
{
    const rpt::PageSettings& p = r.pageSettings();
    // Uses the designed footer height passed in, not the footer's current one, which this method
    // enlarges; otherwise a second call would count the earlier addition again.
    const double govde = p.paperHeight() - p.topMargin - p.bottomMargin - r.pageHeader().height - altBilgiYuksekligi;
    const int blok = BlokSatirSayisi(govde);
    // The block is a whole multiple of the column count, so the division is exact. A body of 5000
    // twips holds 20 lines, or 4800, and the remaining 200 go to the footer.
    const double artan = govde - blok / kGunSutunSayisi * kGunSatiriYuksekligi;
    // The remainder is negative when the body is lower than the one line always granted; the
    // footer then keeps its designed height.
    r.pageFooter().height = altBilgiYuksekligi + std::max(0.0, artan);
    return blok;
}

std::vector<GunYeri> GunYerleri(const MektupTablosu& gunler, int blok)
{
    std::vector<GunYeri> yerler;
    // Guards the division by `blok` below against zero or a negative value.
    blok = std::max(1, blok);
    const int n = gunler.satirSayisi();
    int r = 1;
    while (r <= n) {
        const QString numara = gunler.metin(r, kGunNumaraSutunu).trimmed();
        // Extends the run while the number stays the same. Rows of one number that are not
        // adjacent form separate letters, so a letter's rows must be added together.
        int son = r;
        while (son + 1 <= n && gunler.metin(son + 1, kGunNumaraSutunu).trimmed() == numara) ++son;
        const int adet = son - r + 1;
        // Rounds up to whole blocks: with a block of 60, 60 lines take 60 slots and 61 lines take
        // 120, the last 59 of them empty.
        const int yer = ((adet + blok - 1) / blok) * blok;
        for (int i = 0; i < yer; ++i)
            yerler.push_back({i < adet ? r + i : 0, i == 0 && r > 1});
        // Only the first slot of a run carries the page flag, and not for the first run; the later
        // blocks of a long letter are not flagged and rely on filling their pages exactly.
        r = son + 1;
    }
    return yerler;
}

// ---------------------------------------------------------------------------

QString UyariTarihiMesaji(const QString& metin)
{
    // Ten characters are read as 05.03.2024; any other length is read by the positions of
    // 05032024.
    const int L = int(metin.size());
    // Each part read by its leading digits ("5." is day 5).
    const int gun = int(core::Val(metin.mid(0, 2)));
    const QString ay = L == 10 ? metin.mid(3, 2) : metin.mid(2, 2);
    const QString yil = L == 10 ? metin.mid(6, 4) : metin.mid(4, 4);
    // An empty text also ends here without a message, as its day reads as 0.
    if (gun < 1 || gun > 31) return {};
    const int a = int(core::Val(ay));
    if (a < 1 || a > 12) return QStringLiteral("Geçersiz AY girdiniz! Tekrar deneyiniz.");
    const int y = int(core::Val(yil));
    if (y < 1990 || y > 2100) return QStringLiteral("Geçersiz YIL girdiniz! Tekrar deneyiniz.");
    bool tamam = true;
    // Val accepts parts that merely begin with digits, so each part is checked again character by
    // character. "5." passes the day range above but is refused here.
    for (const QString& p : {metin.mid(0, 2), ay, yil})
        for (QChar c : p) tamam = tamam && c.isDigit();
    // Catches dates whose parts are each in range but do not exist together, such as 31.02.2024.
    if (!tamam || !core::GercekTarihmi(gun, a, y) || yil.size() != 4)
        return QStringLiteral("Geçersiz tarih girdiniz! Tekrar deneyiniz.");
    return {};
}

QStringList SakliUyariTarihleri(db::Database& yil, QStringView onEk)
{
    QStringList liste;
    for (int k = 1; k <= 4; ++k) {
        // The level is part of the column name, so the name is put together into the query text;
        // `onEk` must be one of the column prefixes, not typed input.
        const QString kolon = onEk.toString() + QString::number(k);
        db::Recordset rs = yil.query(QStringLiteral("SELECT DISTINCT %1 FROM OgrenciGenel").arg(kolon));
        for (; !rs.eof(); rs.moveNext()) {
            if (rs.fields(0).isNull()) continue;
            const QString v = rs.fields(0).asString();
            const QString gosterim = v.left(2) + QLatin1Char('.') + v.mid(2, 2) + QLatin1Char('.') + v.right(4);
            // DISTINCT works within one column only; the list check removes a date that was
            // already found at an earlier level.
            if (!core::TarihKontrol(gosterim) || liste.contains(gosterim)) continue;
            liste << gosterim;
        }
        rs.close();
    }
    return liste;
}

core::YuklenenDegerler UyariTarihleriYuklemesi()
{
    return core::YuklenenDegerler(QStringLiteral("OgrenciGenel"), {QStringLiteral("Ogr_Konaklik_No")});
}

void UyariTarihleriniOku(db::Database& yil, core::YuklenenDegerler& okunan, qint64 numara)
{
    okunan.oku(yil, {numara});
}

UyariKayitSonucu UyariTarihleriniKaydet(db::Database& yil, QStringView onEk, const QString& tarih,
                                        const std::vector<UyariKaydi>& kayitlar, core::YuklenenDegerler& okunan)
{
    UyariKayitSonucu sonuc;
    // Stored as eight characters without dots, the form SakliUyariTarihleri takes apart again.
    const QString sekiz = core::TarihSekizHane(tarih);
    core::KayitPlani plan;
    // A student gone since the scan is passed over and named; the others
    // are saved.
    core::ListePlani liste(plan, okunan, core::Politika::Atla());
    // Each student saved, his level and his record in the plan (-1: his
    // dates are as they should be already).
    QList<std::pair<int, int>> yazilanlar;
    for (const UyariKaydi& k : kayitlar) {
        // A level outside 1 to 4 would name a column that does not exist, and a student missing
        // from `okunan` has no earlier state to compare with.
        if (k.seviye < 1 || k.seviye > 4 || !okunan.iceriyor({k.numara})) continue;
        // For level 2 this sets the date of level 2 and empties those of levels 3 and 4; level 1
        // is not in the list and stays as it is.
        QList<core::YazilacakAlan> alanlar{{onEk.toString() + QString::number(k.seviye), sekiz, {}}};
        for (int ust = k.seviye + 1; ust <= 4; ++ust)
            alanlar.append({onEk.toString() + QString::number(ust), QString(), {}});
        // Only the dates the scan read otherwise are written.
        yazilanlar.append(
            {k.seviye, liste.duzenle({k.numara}, alanlar, QStringLiteral("%1 numaralı öğrenci").arg(k.numara))});
    }
    // Nobody is asked: a date another copy stored since the scan is its
    // letter's, and stays ("Hayır").
    const core::KayitSonucu s = plan.kaydet(yil, {});
    sonuc.yazildi = s.tur == core::KayitSonucu::Kaydedildi;
    if (s.kaydedildi()) {
        // The students whose date the save holds now: the levels saved, less
        // the students it passed over (gone since the scan).
        std::array<int, 4> seviyeler{};
        int toplam = 0;
        for (const auto& [seviye, kayit] : yazilanlar) {
            // A record of -1 needed no write, so the student already holds the date and is
            // counted; only records the plan passed over are left out.
            if (kayit >= 0 && s.atlananlar.contains(kayit)) continue;
            ++seviyeler[size_t(seviye - 1)];
            ++toplam;
        }
        QStringList parcalar;
        for (int k = 1; k <= 4; ++k)
            if (seviyeler[size_t(k - 1)]) parcalar << QStringLiteral("%1. Uyarı: %2").arg(k).arg(seviyeler[size_t(k - 1)]);
        if (toplam > 0)
            sonuc.kaydedilen = QStringLiteral("%1 öğrencinin uyarı tarihi %2 olarak öğrenci bilgisine kaydedildi (%3).")
                                   .arg(toplam)
                                   .arg(tarih.trimmed(), parcalar.join(QStringLiteral(", ")));
    }
    // Counts dates, not students: one student can have several fields kept.
    sonuc.baskaKopyaninki = s.hayirIleKalan;
    QStringList cumleler;
    if (const QString m = s.mesaj(plan); !m.isEmpty()) cumleler << m;
    if (s.hayirIleKalan > 0)
        cumleler << QStringLiteral("%1 uyarı tarihi, taramadan sonra başka bir yerden kaydedildiği için "
                                   "değiştirilmedi.")
                        .arg(s.hayirIleKalan);
    sonuc.mesaj = cumleler.join(u'\n');
    return sonuc;
}

QDate SakliUyariTarihi(const QString& saklanan)
{
    // Works on a copy, because TarihYaziDuzelt rewrites its argument in place before the date is
    // checked.
    QString m = saklanan.trimmed();
    if (m.isEmpty()) return {};
    core::TarihYaziDuzelt(m);
    return core::TarihKontrol(m) ? core::TarihOku(m) : QDate();
}

sys::MessageRequest UyariKaydiBildirimi(const UyariKayitSonucu& sonuc)
{
    QStringList cumleler;
    if (!sonuc.kaydedilen.isEmpty()) cumleler << sonuc.kaydedilen;
    if (!sonuc.mesaj.isEmpty()) cumleler << sonuc.mesaj;
    if (cumleler.isEmpty())
        cumleler << QStringLiteral("Hiçbir öğrencinin uyarı tarihi kaydedilmedi: listede işaretli öğrenci yok.");
    // The information icon appears only when something was saved and nothing else has to be told;
    // a skipped student, a kept date or an empty save brings the exclamation icon.
    return {cumleler.join(QStringLiteral("\r\n\r\n")), QStringLiteral("Uyarı"),
            sys::vbOKOnly | (sonuc.mesaj.isEmpty() && !sonuc.kaydedilen.isEmpty() ? sys::vbInformation
                                                                                  : sys::vbExclamation)};
}

bool BantlarinDisinda(const settings::UyariBantlari& bantlar, double toplam)
{
    // Written as a negated comparison so that a total that is not a number is refused along with
    // zero and negative ones.
    if (!(toplam > 0) || settings::UyariSeviyesi(bantlar, toplam) != 0) return false;
    for (const settings::UyariBandi& b : bantlar) {
        const double bas = b.bas.value_or(0), bit = b.bit.value_or(0);
        // Bands of 0 to 0 are left out because their start of 0 would be reached by every total.
        // With bands 5 - 9 and 10 - 14, totals 9.5 and 15 are reported and 3 is not.
        if ((bas != 0 || bit != 0) && bas <= toplam) return true;
    }
    return false;
}

QString SinirDisiMesaji(const std::vector<SinirDisiOgrenci>& ogrenciler, const settings::UyariBantlari& bantlar,
                        QStringView bolum)
{
    if (ogrenciler.empty()) return {};
    QStringList adlar;
    for (const SinirDisiOgrenci& o : ogrenciler)
        adlar << QStringLiteral("%1 %2 (toplam %3)").arg(o.numara).arg(o.adSoyad, ToplamMetni(o.toplam));
    QStringList sinirlar;
    for (int k = 1; k <= 4; ++k) {
        const settings::UyariBandi& b = bantlar[size_t(k - 1)];
        // Unset bands are not shown, but the others keep their own level number.
        if (b.bas.value_or(0) != 0 || b.bit.value_or(0) != 0)
            sinirlar << QStringLiteral("%1. Uyarı %2 - %3")
                            .arg(k)
                            .arg(ToplamMetni(b.bas.value_or(0)), ToplamMetni(b.bit.value_or(0)));
    }
    return QStringLiteral("Şu öğrencilerin devamsızlık toplamı hiçbir uyarı sınırının içinde değil; listeye "
                          "alınmadılar ve mektup almayacaklar:\r\n") +
           adlar.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n\r\nBir öğrenci, toplamı başlangıcı ile bitişi arasında kalan sınırın uyarısını "
                          "alır. Uyarı sınırları: %1. Sınırlar \"Sabit Bilgiler\" ekranının \"%2\" bölümünden "
                          "değiştirilir; sonra yeniden tarama yapınız.")
               .arg(sinirlar.join(QStringLiteral(", ")), bolum);
}

bool BantlarTanimsiz(const settings::UyariBantlari& bantlar)
{
    // An end without a value counts as 0, so a band with neither end stored is the same as one set
    // to 0 - 0.
    for (const settings::UyariBandi& b : bantlar)
        if (b.bas.value_or(0) != 0 || b.bit.value_or(0) != 0) return false;
    return true;
}

}  // namespace letters
