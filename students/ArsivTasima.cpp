#include "students/ArsivTasima.h"

#include "core/Guncelleme.h"
#include "core/Hata.h"
#include "core/MetinIslemleri.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/sys/DirEntries.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/GeciciDosyalar.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/SysError.h"
#include "platform/sys/YerlestirmeDosyalari.h"
#include "students/BosYerler.h"
#include "students/FotografIslemleri.h"
#include "students/NumaraKurali.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <functional>
#include <vector>

namespace students {

namespace {

// Name under which the target file is attached to the source's connection.
const QString kHedef = QStringLiteral("arsivhedef");

// The six tables that hang on a boarding number, in the order they are
// copied and deleted, with the column holding the number.
struct OgrenciTablosu {
    const char16_t* ad;
    const char16_t* numara;
};
constexpr OgrenciTablosu kOgrenciTablolari[] = {
    {u"OgrenciKonaklik", u"A_Ogr_Konaklik_No"}, {u"OgrenciGenel", u"Ogr_Konaklik_No"},
    {u"OgrenciDevamsizlik", u"D_Ogr_Konaklik_No"}, {u"EtutOgrencileri", u"Etud_Konaklik_No"},
    {u"ETUTDEVAM", u"LNGOGRNO"},                 {u"OgrenciZimmet", u"Z_Ogr_Konaklik_No"},
};
// Tables the schema upgrade adds later whose rows also belong to the
// student of the number: the home-leave departures. Left behind by a delete
// or a move, they would be shown as the history of the next student given
// the number. A file made before the upgrade may lack them.
constexpr OgrenciTablosu kEkOgrenciTablolari[] = {
    {u"EvciIzinleri", u"Konaklik_No"},
};

// The rows the archive needs beside a student, with the key each is
// matched by in the archive.
struct ReferansTablosu {
    const char16_t* ad;
    std::vector<const char16_t*> anahtar;
};
const std::vector<ReferansTablosu>& referansTablolari()
{
    static const std::vector<ReferansTablosu> v = {
        {u"Okul", {u"Okul_No"}},
        {u"Oda", {u"ODA_Bina_No", u"ODA_Kat_No", u"ODA_Oda_No"}},
        {u"BOLUMLER", {u"LNGBOLUMSIRA", u"LNGOKULNO"}},
        {u"ALANLAR", {u"LNGALANSIRA", u"LNGOKULNO"}},
    };
    return v;
}

QString dosyaAdi(bool arsiv)
{
    return arsiv ? QStringLiteral("ARSIV.MDB") : QStringLiteral("KONAKLIK.MDB");
}

QString bayrak(bool arsiv)
{
    return arsiv ? QStringLiteral("A") : QString();
}

bool ayni(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList kolonAdlari(const db::TableDef& t)
{
    QStringList adlar;
    for (const db::FieldInfo& f : t.fields) adlar << f.name;
    return adlar;
}

// Why a statement failed, in words the user can act on (the layer's own
// text stays in the log).
QString yazmaHatasi(const db::Error& e, const QString& dosya, const QString& tablo)
{
    qWarning("Arşiv taşıma: %s, %s: (%d) %s", qUtf8Printable(dosya), qUtf8Printable(tablo), e.number(),
             qUtf8Printable(e.description()));
    switch (e.number()) {
    case db::err::DuplicateKey:
        return QStringLiteral("%1 dosyasının %2 tablosunda aynı anahtarlı bir kayıt bulunuyor").arg(dosya, tablo);
    case db::err::FieldTooSmall:
        return QStringLiteral("%1 tablosuna yazılacak bir değer %2 dosyasındaki alanına sığmıyor").arg(tablo, dosya);
    case db::err::RecordLocked:
    case db::err::OpenedExclusively:
        return QStringLiteral("%1 dosyası şu anda başka bir yerden kullanılıyor; biraz sonra yeniden deneyin").arg(dosya);
    default:
        return QStringLiteral("%1 dosyasının %2 tablosuna yazılamadı").arg(dosya, tablo);
    }
}

QString acmaHatasi(const QString& dosya, std::exception_ptr e)
{
    const core::HataBilgisi h = core::HataBilgisiOku(e);
    qWarning("Arşiv taşıma: %s açılamadı: (%lld) %s", qUtf8Printable(dosya), static_cast<long long>(h.numara),
             qUtf8Printable(h.aciklama));
    return QStringLiteral("%1 dosyası açılamadı ya da güncellenemedi").arg(dosya);
}

// ---------------------------------------------------------------------------
// Photos

// The whole picture is decoded, at an eighth of its size where the format
// can (JPEG decodes straight to the smaller size), which is enough to know
// that it loads.
bool resimYuklenir(const QString& yol)
{
    // Only a plain file is read (a FIFO would hold the move for ever).
    QFile dosya;
    if (!ResimDosyasiniAc(yol, dosya)) return false;
    QImageReader r(&dosya);
    r.setDecideFormatFromContent(true);
    const QSize boyut = r.size();
    if (boyut.isValid()) r.setScaledSize(QSize(qMax(1, boyut.width() / 8), qMax(1, boyut.height() / 8)));
    return !r.read().isNull();
}

// The size of the plain file `yol`, looked at in its folder walked down
// from the data root; -1 when no plain file is there.
qint64 dosyaBoyu(const QString& yol)
{
    const sys::EntryPlace at = sys::placeOf(yol);
    struct stat st {};
    if (!at.valid() || ::fstatat(at.dir.get(), at.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return st.st_size;
}

QString sekizHane(qint64 no)
{
    return QStringLiteral("%1").arg(no, 8, 10, QChar(u'0'));
}

// A second name for the file beside `yol`, when both lie on one file
// system: the bytes need no copy, and once the old name goes the new one
// holds them. "" when no link could be made.
QString baglantiYap(const QString& kaynak, const QString& yol)
{
    // Both folders walked down from the data root, never through a link.
    const QString ad = sys::newTempName(yol);
    const sys::EntryPlace k = sys::placeOf(kaynak), h = sys::placeOf(ad);
    return k.valid() && h.valid() && ::linkat(k.dir.get(), k.name.constData(), h.dir.get(), h.name.constData(), 0) == 0
               ? ad
               : QString();
}

// What a move's temporary photo name carries after the photo's own name:
// ".kaynak-NNNNNNNN", the source number.
QString kaynakEki(qint64 eskiNo)
{
    return QStringLiteral(".kaynak-") + QStringLiteral("%1").arg(eskiNo, 8, 10, QChar(u'0'));
}

// A copy of the photo `kaynak` beside `hedef` under a temporary name,
// verified: it exists, has the size of the original and loads as a
// picture whenever the original does. When the original is deleted
// afterwards (`tasima`) the copy may be a second name of the same file.
// "" and `gecici` set on success.
QString fotografHazirla(const QString& kaynak, const QString& hedef, QString& gecici, bool tasima,
                        const QString& kaynakEki = QString())
{
    gecici.clear();
    const QString klasor = sys::makeFolder(QFileInfo(hedef).path());
    const QString ad = QFileInfo(hedef).fileName();
    const auto olmadi = [&] {
        if (!gecici.isEmpty()) sys::removePlainFile(gecici);
        gecici.clear();
        return QStringLiteral("fotoğraf dosyası %1 klasörüne kopyalanamadı").arg(QDir::toNativeSeparators(
            klasor.isEmpty() ? QFileInfo(hedef).path() : klasor));
    };
    if (klasor.isEmpty()) return olmadi();
    // A hidden name, which no look-up of a student's photo by its number
    // and any extension can take for the photo. A move names its source
    // too, so that a move stopped after its commit can be finished later.
    const QString gizli = klasor + QStringLiteral("/.") + ad + kaynakEki;
    if (tasima) gecici = baglantiYap(kaynak, gizli);
    if (gecici.isEmpty()) {
        gecici = sys::createOwnerOnlyTempFile(gizli);
        if (gecici.isEmpty() || !sys::copyFileContent(kaynak, gecici)) return olmadi();
    }
    const qint64 boy = dosyaBoyu(gecici);
    if (boy < 0 || boy != dosyaBoyu(kaynak)) return olmadi();
    if (!resimYuklenir(gecici) && resimYuklenir(kaynak)) return olmadi();
    return {};
}

// Gives the verified copy the photo's name, replacing an older file of that
// name in any letter case (`baskaYazilis` false: the caller knows there is
// none).
bool fotografYerlestir(const QString& gecici, const QString& hedef, bool baskaYazilis = true)
{
    const QString son = baskaYazilis ? sys::replacementPath(hedef) : hedef;
    // Both folders walked down from the data root, never through a link.
    const bool tamam = sys::renameOver(gecici, son);
    // Renaming a name onto another name of the same file leaves both.
    sys::removePlainFile(gecici);
    return tamam;
}

bool ayniDosya(const QString& a, const QString& b)
{
    if (a == b) return true;
    const QFileInfo fa(a), fb(b);
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

// The photo folder of one side of a run, listed once. A photo whose name no
// entry of the folder has in any letter case (nearly every photo a run
// gives its target, and every student without a photo) is named as it is
// made, without the folder being listed again for each student; the run
// tells it the names it gives and takes away.
class RunKlasoru {
public:
    void hazirla(const QString& yil, bool arsiv)
    {
        const QString yol = core::KurumVeriKlasoru() +
                            (arsiv ? QStringLiteral("/FotografArsiv/") : QStringLiteral("/Fotograf/")) + yil.trimmed();
        klasor_ = sys::resolvePath(yol);
        if (!QFileInfo(klasor_).isDir()) klasor_ = sys::creationPath(yol);  // made with the first photo
        adlar_.clear();
        for (const sys::DirEntry& e : sys::listEntries(klasor_)) adlar_.insert(e.name.toLower());
    }
    // The photo of the number as it lies on disk, or where it would be made.
    QString dosya(qint64 no) const
    {
        const QString ad = sekizHane(no) + QStringLiteral(".JPG");
        return baskaYazilis(no) ? sys::resolvePath(klasor_ + u'/' + ad) : klasor_ + u'/' + ad;
    }
    // Whether an entry of the folder has the photo's name in some letter case.
    bool baskaYazilis(qint64 no) const { return adlar_.contains(sekizHane(no) + QStringLiteral(".jpg")); }
    void verildi(qint64 no) { adlar_.insert(sekizHane(no) + QStringLiteral(".jpg")); }
    void alindi(qint64 no) { adlar_.remove(sekizHane(no) + QStringLiteral(".jpg")); }

private:
    QString klasor_;
    QSet<QString> adlar_;
};

// ---------------------------------------------------------------------------
// The two files of a move: the source opened, the target upgraded and
// attached to the source's connection until the object goes.

struct IkiDosya {
    bool kaynakArsiv = false;
    db::Database kaynak;
    bool ekli = false;
    std::vector<db::TableDef> hedefTablolari;  // read before the target is attached
    QString hedefYolu;

    db::TableDef hedefTablosu(const QString& ad) const
    {
        for (const db::TableDef& t : hedefTablolari)
            if (ayni(t.name, ad)) return t;
        return {};
    }

    QString kaynakAdi() const { return dosyaAdi(kaynakArsiv); }
    QString hedefAdi() const { return dosyaAdi(!kaynakArsiv); }
    // The one another copy holds, when a write of both found them busy.
    QString mesgulAdi() const
    {
        return db::Database::writeLockedElsewhere(kaynak.path()) ? kaynakAdi() : hedefAdi();
    }

    ~IkiDosya()
    {
        if (!ekli) return;
        try {
            kaynak.detach(kHedef);
        } catch (const db::Error& e) {
            qWarning("Arşiv taşıma: %s ayrılamadı: %s", qUtf8Printable(hedefAdi()), qUtf8Printable(e.description()));
        }
    }

    // "" when both files are ready, else why not.
    QString ac(bool arsivdenKaynak)
    {
        kaynakArsiv = arsivdenKaynak;
        try {
            kaynak = core::YilVeritabaniAc(bayrak(kaynakArsiv));
        } catch (...) {
            return acmaHatasi(kaynakAdi(), std::current_exception());
        }
        try {
            // The target gets every table and column of the year file before
            // rows are copied into it by name; a missing file is made (and
            // upgraded) from the template.
            const QString yol = core::YilDbYolu(bayrak(!kaynakArsiv));
            if (QFileInfo(yol).isFile()) core::YilMdb_YeniAlanEkle(yol);
            db::Database hedef = core::YilVeritabaniAc(bayrak(!kaynakArsiv));
            const db::Schema s = hedef.schema();
            for (const QString& t : s.tables()) hedefTablolari.push_back(s.table(t));
            hedefYolu = hedef.path();
            hedef.close();
        } catch (...) {
            return acmaHatasi(hedefAdi(), std::current_exception());
        }
        if (QFileInfo(hedefYolu).canonicalFilePath() == QFileInfo(kaynak.path()).canonicalFilePath())
            return QStringLiteral("%1 ile %2 aynı dosya").arg(kaynakAdi(), hedefAdi());
        try {
            kaynak.attach(hedefYolu, kHedef);
            ekli = true;
        } catch (...) {
            return acmaHatasi(hedefAdi(), std::current_exception());
        }
        return {};
    }
};

// Copies the rows of a reference table, each matched by its key in the
// target: the target row is overwritten column by column when found,
// added when not. Target-only rows and columns stay as they are.
struct ReferansKopyasi {
    QString tablo;
    QString oku;
    QString guncelle;
    QString ekle;
    std::vector<int> anahtarSirasi;  // key columns' positions in `oku`

    void calistir(db::Database& v, const QString& kosul = {}, const db::Params& kosulDegerleri = {}) const
    {
        std::vector<db::Params> satirlar;
        {
            db::Recordset rs = v.query(oku + kosul, kosulDegerleri);
            for (; !rs.eof(); rs.moveNext()) {
                db::Params p;
                for (int i = 0; i < rs.fieldCount(); ++i) p.push_back(rs.fields(i).value());
                satirlar.push_back(std::move(p));
            }
        }
        for (const db::Params& p : satirlar) {
            db::Params g = p;
            for (int i : anahtarSirasi) g.push_back(p[static_cast<size_t>(i)]);
            if (v.execute(guncelle, g, db::FailOnError) == 0) v.execute(ekle, p, db::FailOnError);
        }
    }
};

// The copy statements of the reference tables; a table the source lacks
// has nothing to copy. "" or why the copy cannot be made.
QString referanslariHazirla(const IkiDosya& f, std::vector<ReferansKopyasi>& liste)
{
    const db::Schema s = f.kaynak.schema();
    for (const ReferansTablosu& r : referansTablolari()) {
        const QString ad = QString::fromUtf16(r.ad);
        if (!s.tableExists(ad)) {
            liste.push_back({});
            continue;
        }
        const db::TableDef hedef = f.hedefTablosu(ad);
        if (hedef.name.isEmpty()) return QStringLiteral("%1 dosyasında %2 tablosu yok").arg(f.hedefAdi(), ad);
        const QStringList kolonlar = kolonAdlari(s.table(ad));
        for (const QString& k : kolonlar)
            if (!hedef.field(k)) return QStringLiteral("%1 dosyasının %2 tablosunda %3 alanı yok").arg(f.hedefAdi(), ad, k);
        ReferansKopyasi c;
        c.tablo = ad;
        c.oku = QStringLiteral("SELECT %1 FROM %2").arg(kolonlar.join(QStringLiteral(", ")), ad);
        QStringList atamalar, kosullar;
        for (const QString& k : kolonlar) atamalar << k + QStringLiteral("=?");
        for (const char16_t* a : r.anahtar) {
            const QString k = QString::fromUtf16(a);
            kosullar << k + QStringLiteral("=?");
            int sira = -1;
            for (int i = 0; i < kolonlar.size(); ++i)
                if (ayni(kolonlar[i], k)) sira = i;
            if (sira < 0) return QStringLiteral("%1 dosyasının %2 tablosunda %3 alanı yok").arg(f.kaynakAdi(), ad, k);
            c.anahtarSirasi.push_back(sira);
        }
        c.guncelle = QStringLiteral("UPDATE %1.%2 SET %3 WHERE %4")
                         .arg(kHedef, ad, atamalar.join(QStringLiteral(", ")), kosullar.join(QStringLiteral(" AND ")));
        c.ekle = QStringLiteral("INSERT INTO %1.%2 (%3) VALUES (%4)")
                     .arg(kHedef, ad, kolonlar.join(QStringLiteral(", ")),
                          QStringList(kolonlar.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        liste.push_back(std::move(c));
    }
    return {};
}

// The later tables of `kEkOgrenciTablolari` that `v` holds.
QStringList ekTablolar(db::Database& v)
{
    QStringList l;
    for (const OgrenciTablosu& t : kEkOgrenciTablolari)
        if (v.tableExists(QString::fromUtf16(t.ad))) l << QString::fromUtf16(t.ad);
    return l;
}

// Deletes the rows of the number from the six tables and from those of the
// later tables named in `ekler`.
void altiTabloyuSil(db::Database& v, qint64 no, const QStringList& ekler, QString* tablo = nullptr)
{
    const auto sil = [&](const OgrenciTablosu& t) {
        if (tablo) *tablo = QString::fromUtf16(t.ad);
        v.execute(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(QString::fromUtf16(t.ad), QString::fromUtf16(t.numara)),
                  {no}, db::FailOnError);
    };
    for (const OgrenciTablosu& t : kOgrenciTablolari) sil(t);
    for (const OgrenciTablosu& t : kEkOgrenciTablolari)
        if (ekler.contains(QString::fromUtf16(t.ad), Qt::CaseInsensitive)) sil(t);
}

// A student coming back from the archive gets back only the places nobody
// holds now: his bed (with its room) and locker, and his study-hall seat
// may have been given to another student while he was away. Read inside
// the move's write, so nobody can take one between the check and the copy.
struct GeriVerilmeyenler {
    bool oda = false;    // bed taken: room, bed and locker stay empty
    bool dolap = false;  // locker taken (the bed was free)
    struct Etut {
        QString bina, kat, oda;
    };
    std::vector<Etut> etutler;  // seats taken
    QStringList notlar;         // each, in words for the clerk

    bool bos() const { return notlar.isEmpty(); }
};

QString ogrenciAdi(qint64 no, const db::Value& adi, const db::Value& soyadi)
{
    const QString ad = (core::Metin(adi).trimmed() + u' ' + core::Metin(soyadi).trimmed()).trimmed();
    return ad.isEmpty() ? QStringLiteral("%1 numaralı öğrenci").arg(no)
                        : QStringLiteral("%1 numaralı öğrenci %2").arg(QString::number(no), ad);
}

// `v` is the archive with the year file attached as `kHedef`.
GeriVerilmeyenler geriVerilmeyenler(db::Database& v, qint64 eskiNo, qint64 yeniNo)
{
    GeriVerilmeyenler g;
    db::Recordset k = v.query(QStringLiteral("SELECT A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, A_Ogr_Yatak_No, "
                                             "A_Ogr_Dolap_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?"),
                              {eskiNo});
    if (!k.eof() && !core::Metin(k.fields(2).value()).trimmed().isEmpty()) {
        const rooms::IstenenYer yer{core::Metin(k.fields(0).value()).trimmed(), core::Metin(k.fields(1).value()).trimmed(),
                                     core::Metin(k.fields(2).value()).trimmed(), core::Metin(k.fields(3).value()).trimmed(),
                                     core::Metin(k.fields(4).value()).trimmed()};
        // The room may have been deleted, made another kind, cut to fewer
        // beds or reserved for the other gender while he was away, as well
        // as his bed or locker given to another: the placing conditions
        // decide, against the year file as it stands inside this write.
        const QString cinsiyet = core::Metin(
            v.scalar(QStringLiteral("SELECT Ogr_Nufus_Cinsiyet FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {eskiNo}));
        const rooms::YerlesimDenetimi d =
            rooms::YerlesimiDenetle(v, yeniNo, cinsiyet, yer, {}, {SerbestDolapAtamasi(), nullptr, kHedef});
        // Told in the placing conditions' own words.
        if (!d.tutuyor()) {
            (d.yalnizDolap() ? g.dolap : g.oda) = true;
            g.notlar << (d.yalnizDolap() ? QStringLiteral("dolabı verilmedi: ")
                                         : QStringLiteral("odası, yatağı ve dolabı verilmedi: ")) +
                            d.neden();
        }
    }
    db::Recordset e = v.query(QStringLiteral("SELECT Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Sira FROM "
                                             "EtutOgrencileri WHERE Etud_Konaklik_No=?"),
                              {eskiNo});
    for (; !e.eof(); e.moveNext()) {
        if (e.fields(3).isNull()) continue;
        const GeriVerilmeyenler::Etut yer{core::Metin(e.fields(0).value()), core::Metin(e.fields(1).value()),
                                          core::Metin(e.fields(2).value())};
        // The study room may have been deleted, made another kind or cut to
        // fewer seats while he was away, as well as his seat given to
        // another: the seat conditions decide, against the year file.
        const qint64 sira = e.fields(3).asInt();
        const rooms::EtutDenetimi d =
            rooms::EtutYeriniDenetle(v, yeniNo, {yer.bina, yer.kat, yer.oda, sira}, false, kHedef);
        if (d.tutuyor()) continue;
        g.notlar << QStringLiteral("etüt yeri verilmedi: ") + d.neden();
        g.etutler.push_back(yer);
    }
    return g;
}

// Leaves out of the copied rows of `yeniNo` what another student holds.
void geriVerilmeyenleriBirak(db::Database& v, const GeriVerilmeyenler& g, qint64 yeniNo)
{
    if (g.oda)
        v.execute(QStringLiteral("UPDATE %1.OgrenciKonaklik SET A_Ogr_Bina_No=NULL, A_Ogr_Kat_No=NULL, "
                                 "A_Ogr_Oda_No=NULL, A_Ogr_Yatak_No=NULL, A_Ogr_Dolap_No=NULL "
                                 "WHERE A_Ogr_Konaklik_No=?")
                      .arg(kHedef),
                  {yeniNo}, db::FailOnError);
    else if (g.dolap)
        v.execute(QStringLiteral("UPDATE %1.OgrenciKonaklik SET A_Ogr_Dolap_No=NULL WHERE A_Ogr_Konaklik_No=?").arg(kHedef),
                  {yeniNo}, db::FailOnError);
    for (const GeriVerilmeyenler::Etut& e : g.etutler)
        v.execute(QStringLiteral("DELETE FROM %1.EtutOgrencileri WHERE Etud_Konaklik_No=? AND Etud_Bina_No=? "
                                 "AND Etud_Kat_No=? AND Etud_Oda_No=?")
                      .arg(kHedef),
                  {yeniNo, e.bina, e.kat, e.oda}, db::FailOnError);
}

// What the clerk is told of a student taken back without some of his places.
QString geriVerilmeyenMesaji(db::Database& v, qint64 eskiNo, qint64 yeniNo, const GeriVerilmeyenler& g)
{
    db::Recordset rs =
        v.query(QStringLiteral("SELECT Ogr_Adi, Ogr_Soyadi FROM %1.OgrenciGenel WHERE Ogr_Konaklik_No=?").arg(kHedef),
                {yeniNo});
    const QString kim = rs.eof() ? ogrenciAdi(yeniNo, {}, {}) : ogrenciAdi(yeniNo, rs.fields(0).value(), rs.fields(1).value());
    QStringList verilecek;
    if (g.oda) verilecek << QStringLiteral("oda") << QStringLiteral("yatak") << QStringLiteral("dolap");
    if (g.dolap) verilecek << QStringLiteral("dolap");
    if (!g.etutler.empty()) verilecek << QStringLiteral("etüt yeri");
    const QString son = verilecek.takeLast();
    const QString neler = verilecek.isEmpty() ? son : verilecek.join(QStringLiteral(", ")) + QStringLiteral(" ve ") + son;
    const QString arsivNo =
        eskiNo == yeniNo ? QString() : QStringLiteral(" (arşivdeki numarası %1)").arg(QString::number(eskiNo));
    return QStringLiteral("%1%2 arşivden geri alındı, ancak %3. Öğrenciye yeniden %4 veriniz.")
        .arg(kim, arsivNo, g.notlar.join(QStringLiteral("; ")), neler);
}

}  // namespace

// ---------------------------------------------------------------------------

ArsivYonu OturumunArsivYonu()
{
    return core::oturum().ArsivTuru == QStringLiteral("A") ? ArsivYonu::ArsivdenGeri : ArsivYonu::Arsive;
}

QString ArsivdeNumaraVarMesaji()
{
    return QStringLiteral("Aynı Konaklik Nolu Bir Öğrenci Arşivde Olduğundan Kayıt Yapılamaz. Kaydı Yapılmayan Bir "
                          "Konaklik Numarası Giriniz ....");
}

QString NormalArsivdeNumaraVarMesaji()
{
    return QStringLiteral("Aynı Konaklik Nolu Bir Öğrenci Normal Arsivde Olduğundan Kayıt Yapılamaz.Kaydı Yapılmayan "
                          "Bir Konaklik Numarasi Giriniz ....");
}

const std::vector<NumaraTablosu>& OgrenciNumaraTablolari()
{
    static const std::vector<NumaraTablosu> v = [] {
        std::vector<NumaraTablosu> l;
        for (const OgrenciTablosu& t : kOgrenciTablolari) l.push_back({QString::fromUtf16(t.ad), QString::fromUtf16(t.numara)});
        for (const OgrenciTablosu& t : kEkOgrenciTablolari) l.push_back({QString::fromUtf16(t.ad), QString::fromUtf16(t.numara)});
        return l;
    }();
    return v;
}

QString FotografDosyasi(qint64 konaklikNo, const QString& ogretimYili, const QString& arsivBayragi)
{
    const QString klasor = arsivBayragi == QStringLiteral("A") ? QStringLiteral("/FotografArsiv/")
                                                              : QStringLiteral("/Fotograf/");
    return sys::resolvePath(core::KurumVeriKlasoru() + klasor + ogretimYili.trimmed() + u'/' + sekizHane(konaklikNo) +
                            QStringLiteral(".JPG"));
}

// ---------------------------------------------------------------------------

struct ArsivTasima::Ic {
    ArsivYonu yon = ArsivYonu::Arsive;
    QString hata;
    IkiDosya dosyalar;

    // One moved table: the insert into the target, with what each
    // placeholder of its column list gets.
    enum class Yer { Numara, Tarih, Neden };
    struct Kopya {
        QString tablo;
        QString ekle;
        std::vector<Yer> yerler;
    };
    std::vector<Kopya> kopyalar;
    // The later tables copied (held by both files); the rows of the others
    // stay where they are.
    QStringList kopyalananEkler;
    int tarihGenisligi = 0;
    int nedenGenisligi = 0;

    std::vector<ReferansKopyasi> referanslar;  // Okul, Oda, BOLUMLER, ALANLAR
    bool odalarKopyalandi = false;
    std::function<void()> kesinlesince;
    QSet<qint64> kopyalananOkullar;
    RunKlasoru kaynakFotolari, hedefFotolari;

    bool arsive() const { return yon == ArsivYonu::Arsive; }

    QString hazirla()
    {
        QString h = dosyalar.ac(!arsive());
        if (!h.isEmpty()) return h;
        const db::Schema s = dosyalar.kaynak.schema();
        for (const OgrenciTablosu& t : kOgrenciTablolari) {
            const QString ad = QString::fromUtf16(t.ad);
            const QString numara = QString::fromUtf16(t.numara);
            if (!s.tableExists(ad)) return QStringLiteral("%1 dosyasında %2 tablosu yok").arg(dosyalar.kaynakAdi(), ad);
            const db::TableDef hedef = dosyalar.hedefTablosu(ad);
            if (hedef.name.isEmpty()) return QStringLiteral("%1 dosyasında %2 tablosu yok").arg(dosyalar.hedefAdi(), ad);
            Kopya k;
            k.tablo = ad;
            QStringList secilen;
            const QStringList kolonlar = kolonAdlari(s.table(ad));
            for (const QString& c : kolonlar) {
                if (!hedef.field(c))
                    return QStringLiteral("%1 dosyasının %2 tablosunda %3 alanı yok").arg(dosyalar.hedefAdi(), ad, c);
                if (ayni(c, numara)) {
                    k.yerler.push_back(Yer::Numara);
                    secilen << QStringLiteral("?");
                } else if (ayni(ad, u"OgrenciKonaklik") && ayni(c, u"A_Ogr_Ayrilma_Tarihi")) {
                    k.yerler.push_back(Yer::Tarih);
                    secilen << QStringLiteral("?");
                } else if (ayni(ad, u"OgrenciKonaklik") && ayni(c, u"A_Ogr_Ayrilma_Nedeni")) {
                    k.yerler.push_back(Yer::Neden);
                    secilen << QStringLiteral("?");
                } else {
                    secilen << c;
                }
            }
            // Rows come in the order the source holds them.
            k.ekle = QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %4 FROM %2 WHERE %5=?")
                         .arg(kHedef, ad, kolonlar.join(QStringLiteral(", ")), secilen.join(QStringLiteral(", ")), numara);
            kopyalar.push_back(std::move(k));
        }
        // A later table goes along only where both files hold it with every
        // column of the source; otherwise its rows stay in the source.
        for (const OgrenciTablosu& t : kEkOgrenciTablolari) {
            const QString ad = QString::fromUtf16(t.ad);
            if (!s.tableExists(ad)) continue;
            const db::TableDef hedef = dosyalar.hedefTablosu(ad);
            if (hedef.name.isEmpty()) continue;
            const QStringList kolonlar = kolonAdlari(s.table(ad));
            QStringList secilen;
            bool tam = true;
            for (const QString& c : kolonlar) {
                if (!hedef.field(c)) tam = false;
                secilen << (ayni(c, QString::fromUtf16(t.numara)) ? QStringLiteral("?") : c);
            }
            if (!tam) continue;
            Kopya k;
            k.tablo = ad;
            for (const QString& c : kolonlar)
                if (ayni(c, QString::fromUtf16(t.numara))) k.yerler.push_back(Yer::Numara);
            k.ekle = QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %4 FROM %2 WHERE %5=?")
                         .arg(kHedef, ad, kolonlar.join(QStringLiteral(", ")), secilen.join(QStringLiteral(", ")),
                              QString::fromUtf16(t.numara));
            kopyalar.push_back(std::move(k));
            kopyalananEkler << ad;
        }
        kaynakFotolari.hazirla(core::oturum().OgretimYili, !arsive());
        hedefFotolari.hazirla(core::oturum().OgretimYili, arsive());
        const db::TableDef konaklik = dosyalar.hedefTablosu(QStringLiteral("OgrenciKonaklik"));
        if (const db::FieldInfo* f = konaklik.field(u"A_Ogr_Ayrilma_Tarihi")) tarihGenisligi = f->size;
        if (const db::FieldInfo* f = konaklik.field(u"A_Ogr_Ayrilma_Nedeni")) nedenGenisligi = f->size;
        if (arsive()) return referanslariHazirla(dosyalar, referanslar);
        return {};
    }

    QString fiil() const
    {
        return arsive() ? QStringLiteral("arşive gönderilemedi") : QStringLiteral("arşivden geri alınamadı");
    }

    ArsivSonucu olmadi(ArsivDurumu durum, qint64 no, const QString& neden) const
    {
        return {false, durum,
                QStringLiteral("%1 konaklik numaralı öğrenci %2: %3. Öğrencinin kayıtları ve fotoğrafı olduğu gibi "
                               "kaldı.")
                    .arg(QString::number(no), fiil(), neden)};
    }
};

ArsivTasima::ArsivTasima(ArsivYonu yon) : d(std::make_unique<Ic>())
{
    d->yon = yon;
    YarimKalanFotograflariTamamla();
    d->hata = d->hazirla();
    if (!d->hata.isEmpty()) qWarning("Arşiv taşıma hazırlanamadı: %s", qUtf8Printable(d->hata));
}

ArsivTasima::~ArsivTasima() = default;

bool ArsivTasima::hazir() const { return d->hata.isEmpty(); }
QString ArsivTasima::hata() const { return d->hata; }
ArsivYonu ArsivTasima::yon() const { return d->yon; }
void ArsivTasima::kesinlesinceCagir(std::function<void()> f) { d->kesinlesince = std::move(f); }

ArsivSonucu ArsivTasima::tasi(const ArsivIstegi& istek)
{
    Ic& c = *d;
    if (istek.eskiNo < 1 || istek.yeniNo < 1)
        return c.olmadi(ArsivDurumu::NumaraGecersiz, istek.eskiNo,
                        QStringLiteral("konaklik numarası 0 ya da geçersiz (eski %1, yeni %2)")
                            .arg(QString::number(istek.eskiNo), QString::number(istek.yeniNo)));
    if (!hazir()) return c.olmadi(ArsivDurumu::Hata, istek.eskiNo, c.hata);
    if (c.tarihGenisligi > 0 && istek.ayrilmaTarihi.size() > c.tarihGenisligi)
        return c.olmadi(ArsivDurumu::Hata, istek.eskiNo,
                        QStringLiteral("ayrılma tarihi en çok %1 karakter olabilir").arg(c.tarihGenisligi));
    if (c.nedenGenisligi > 0 && istek.ayrilmaNedeni.size() > c.nedenGenisligi)
        return c.olmadi(ArsivDurumu::Hata, istek.eskiNo,
                        QStringLiteral("ayrılma nedeni en çok %1 karakter olabilir").arg(c.nedenGenisligi));

    db::Database& v = c.dosyalar.kaynak;
    QString yazilan = c.dosyalar.hedefAdi();
    QString tablo = QStringLiteral("OgrenciKonaklik");
    QString gecici;
    sys::FileHold tutma;
    const QString kaynakFoto = c.kaynakFotolari.dosya(istek.eskiNo);
    const QString hedefFoto = c.hedefFotolari.dosya(istek.yeniNo);
    bool okulKopyalandi = false, odalarKopyalandi = false;
    qint64 okulNo = 0;
    GeriVerilmeyenler geriVerilmeyen;
    QString bildirim;  // said with the move's result
    try {
        db::Transaction tx(v);
        db::Recordset k = v.query(
            QStringLiteral("SELECT A_Ogr_Okul_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?"), {istek.eskiNo});
        const bool konaklikVar = !k.eof();
        if (konaklikVar) okulNo = k.fields(0).isNull() ? 0 : k.fields(0).asInt();
        k.close();
        if (!konaklikVar) {
            const bool genelVar =
                !v.scalar(QStringLiteral("SELECT Ogr_Konaklik_No FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"),
                          {istek.eskiNo})
                     .isNull();
            if (istek.konaklikSatiriGerekli || !genelVar)
                return c.olmadi(ArsivDurumu::KayitYok, istek.eskiNo,
                                QStringLiteral("%1 dosyasında öğrencinin %2 bulunamadı")
                                    .arg(c.dosyalar.kaynakAdi(), genelVar ? QStringLiteral("konaklik kaydı")
                                                                          : QStringLiteral("kaydı")));
        }
        // The new number must be free in both files of the year: in the
        // target, and under another number in the source too, where another
        // student would keep it.
        NumaraKurali numaralar = NumaraKurali::Ekli(v, c.dosyalar.kaynakArsiv, kHedef);
        if (QString m = numaralar.digerDosyada(istek.yeniNo); !m.isEmpty())
            return {false, ArsivDurumu::NumaraHedefteVar, m};
        if (istek.yeniNo != istek.eskiNo && numaralar.buDosyada(istek.yeniNo))
            return {false, ArsivDurumu::NumaraKaynaktaVar,
                    QStringLiteral("%1 konaklik numarası %2 dosyasında başka bir öğrencide kullanılmaktadır; "
                                   "öğrenci bu numarayla taşınamaz.")
                        .arg(istek.yeniNo)
                        .arg(c.dosyalar.kaynakAdi())};
        if (!c.arsive()) geriVerilmeyen = geriVerilmeyenler(v, istek.eskiNo, istek.yeniNo);

        if (c.arsive()) {
            // School, rooms, departments and fields: once per run, in the
            // transaction of the first move that needs them.
            if (okulNo != 0 && !c.kopyalananOkullar.contains(okulNo)) {
                tablo = c.referanslar[0].tablo;
                if (!c.referanslar[0].oku.isEmpty())
                    c.referanslar[0].calistir(v, QStringLiteral(" WHERE Okul_No=?"), {okulNo});
                okulKopyalandi = true;
            }
            if (!c.odalarKopyalandi) {
                for (size_t i = 1; i < c.referanslar.size(); ++i) {
                    tablo = c.referanslar[i].tablo;
                    if (!c.referanslar[i].oku.isEmpty()) c.referanslar[i].calistir(v);
                }
                odalarKopyalandi = true;
            }
        }
        for (const Ic::Kopya& kopya : c.kopyalar) {
            tablo = kopya.tablo;
            db::Params p;
            for (Ic::Yer y : kopya.yerler) {
                if (y == Ic::Yer::Numara) p.push_back(istek.yeniNo);
                else if (y == Ic::Yer::Tarih) p.push_back(istek.ayrilmaTarihi);
                else p.push_back(istek.ayrilmaNedeni);
            }
            p.push_back(istek.eskiNo);
            v.execute(kopya.ekle, p, db::FailOnError);
        }
        tablo = QStringLiteral("OgrenciKonaklik");
        geriVerilmeyenleriBirak(v, geriVerilmeyen, istek.yeniNo);
        if (!geriVerilmeyen.bos()) bildirim = geriVerilmeyenMesaji(v, istek.eskiNo, istek.yeniNo, geriVerilmeyen);
        yazilan = c.dosyalar.kaynakAdi();
        altiTabloyuSil(v, istek.eskiNo, c.kopyalananEkler, &tablo);

        // The photo is copied and verified beside its new name before the
        // rows are committed: a photo that cannot be copied stops the move.
        if (QFileInfo(kaynakFoto).isFile()) {
            const QString h = fotografHazirla(kaynakFoto, hedefFoto, gecici, true, kaynakEki(istek.eskiNo));
            if (!h.isEmpty()) return c.olmadi(ArsivDurumu::Hata, istek.eskiNo, h);
            // Held until it has its name: a run finishing stopped moves
            // leaves a move at work alone.
            tutma = sys::FileHold(gecici);
        }
        tablo.clear();
        yazilan = c.dosyalar.hedefAdi() + QStringLiteral(" / ") + c.dosyalar.kaynakAdi();
        tx.commit();
    } catch (const db::Error& e) {
        if (!gecici.isEmpty()) sys::removePlainFile(gecici);
        if (core::MesgulMu(e)) yazilan = c.dosyalar.mesgulAdi();
        return c.olmadi(ArsivDurumu::Hata, istek.eskiNo,
                        tablo.isEmpty() && !core::MesgulMu(e) ? QStringLiteral("%1 dosyalarına yazılamadı").arg(yazilan)
                                                               : yazmaHatasi(e, yazilan, tablo));
    } catch (...) {
        if (!gecici.isEmpty()) sys::removePlainFile(gecici);
        const core::HataBilgisi h = core::HataBilgisiOku(std::current_exception());
        qWarning("Arşiv taşıma: (%lld) %s", static_cast<long long>(h.numara), qUtf8Printable(h.aciklama));
        return c.olmadi(ArsivDurumu::Hata, istek.eskiNo, QStringLiteral("%1 dosyasına yazılamadı").arg(yazilan));
    }
    if (okulKopyalandi) c.kopyalananOkullar.insert(okulNo);
    if (odalarKopyalandi) c.odalarKopyalandi = true;
    if (c.kesinlesince) c.kesinlesince();

    ArsivSonucu sonuc{true, ArsivDurumu::Tasindi, bildirim};
    if (!gecici.isEmpty()) {
        const bool yerinde = fotografYerlestir(gecici, hedefFoto, c.hedefFotolari.baskaYazilis(istek.yeniNo));
        tutma.release();
        if (yerinde) {
            c.hedefFotolari.verildi(istek.yeniNo);
            sys::DosyaSil(kaynakFoto);
            c.kaynakFotolari.alindi(istek.eskiNo);
        } else
            sonuc.mesaj = (bildirim.isEmpty() ? QString() : bildirim + u'\n')
                          + QStringLiteral("%1 konaklik numaralı öğrencinin kayıtları taşındı, ancak fotoğrafı %2 "
                                           "olarak yazılamadı; fotoğraf %3 dosyasında kaldı.")
                                .arg(QString::number(istek.eskiNo), QDir::toNativeSeparators(hedefFoto),
                                     QDir::toNativeSeparators(kaynakFoto));
    }
    return sonuc;
}

ArsivSonucu OgrenciArsivTasi(qint64 eskiNo, qint64 yeniNo, const QString& ayrilmaTarihi, const QString& ayrilmaNedeni)
{
    return OgrenciArsivTasi(OturumunArsivYonu(), {eskiNo, yeniNo, ayrilmaTarihi, ayrilmaNedeni, false});
}

ArsivSonucu OgrenciArsivTasi(ArsivYonu yon, const ArsivIstegi& istek)
{
    ArsivTasima run(yon);
    return run.tasi(istek);
}

// ---------------------------------------------------------------------------

namespace {

// Runs `is` on the year file with the upgraded archive attached, in one
// transaction. False with the message when it could not be done.
bool arsiveKopyala(const std::function<void(db::Database&, std::vector<ReferansKopyasi>&, QString&)>& is,
                   QString* hata)
{
    IkiDosya f;
    std::vector<ReferansKopyasi> liste;
    QString h = f.ac(false);
    if (h.isEmpty()) h = referanslariHazirla(f, liste);
    QString tablo;
    if (h.isEmpty()) {
        try {
            db::Transaction tx(f.kaynak);
            is(f.kaynak, liste, tablo);
            tx.commit();
        } catch (const db::Error& e) {
            h = yazmaHatasi(e, f.hedefAdi(), tablo);
        }
    }
    if (h.isEmpty()) return true;
    if (hata) *hata = QStringLiteral("Okul, oda, bölüm ve alan bilgileri arşive aktarılamadı: %1.").arg(h);
    return false;
}

}  // namespace

bool OKUL_Add(qint64 aktifOkulno, QString* hata)
{
    return arsiveKopyala(
        [&](db::Database& v, std::vector<ReferansKopyasi>& liste, QString& tablo) {
            tablo = liste[0].tablo;
            if (aktifOkulno != 0 && !liste[0].oku.isEmpty())
                liste[0].calistir(v, QStringLiteral(" WHERE Okul_No=?"), {aktifOkulno});
        },
        hata);
}

bool ODA_Add(QString* hata)
{
    return arsiveKopyala(
        [&](db::Database& v, std::vector<ReferansKopyasi>& liste, QString& tablo) {
            for (size_t i = 1; i < liste.size(); ++i) {
                tablo = liste[i].tablo;
                if (!liste[i].oku.isEmpty()) liste[i].calistir(v);
            }
        },
        hata);
}

bool kayitsil(qint64 konaklikNo, QString* hata)
{
    if (konaklikNo == -1) return true;
    const bool arsiv = core::oturum().ArsivTuru == QStringLiteral("A");
    QString tablo;
    try {
        db::Database v = core::YilVeritabaniAc(bayrak(arsiv));
        db::Transaction tx(v);
        altiTabloyuSil(v, konaklikNo, ekTablolar(v), &tablo);
        tx.commit();
        return true;
    } catch (const db::Error& e) {
        if (hata)
            *hata = QStringLiteral("%1 konaklik numaralı öğrencinin kayıtları silinemedi: %2. Hiçbir kayıt silinmedi.")
                        .arg(QString::number(konaklikNo), yazmaHatasi(e, dosyaAdi(arsiv), tablo));
    } catch (const sys::SysError&) {
        if (hata)
            *hata = QStringLiteral("%1 konaklik numaralı öğrencinin kayıtları silinemedi: %2 dosyası açılamadı.")
                        .arg(QString::number(konaklikNo), dosyaAdi(arsiv));
    }
    return false;
}

namespace {

bool ogrenciVar(db::Database& v, qint64 no)
{
    return !v.scalar(QStringLiteral("SELECT A_Ogr_Konaklik_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?"), {no})
                .isNull()
        || !v.scalar(QStringLiteral("SELECT Ogr_Konaklik_No FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {no}).isNull();
}

// The same photo: one file under two names, or the same bytes.
bool ayniFotograf(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.size() != fb.size()) return false;
    struct stat sa {}, sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0
        && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino)
        return true;
    QFile x(a), y(b);
    return x.open(QIODevice::ReadOnly) && y.open(QIODevice::ReadOnly) && x.readAll() == y.readAll();
}

}  // namespace

QStringList YarimKalanFotograflariTamamla()
{
    QStringList notlar;
    const core::Oturum& o = core::oturum();
    const QString yil = o.OgretimYili.trimmed();
    if (o.KurumKodu <= 0 || !core::OgretimYiliGecerlimi(yil)) return notlar;
    // The temporary names of the program, and those older versions made.
    static const QRegularExpression ad(
        QStringLiteral("^\\.(\\d{8})\\.JPG\\.kaynak-(\\d{8})\\.(?:~konaklik-\\d+-\\d+~)?[A-Za-z0-9]+\\.tmp$"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (const bool hedefArsiv : {true, false}) {
        const QString klasor = sys::resolvePath(core::KurumVeriKlasoru() +
                                                (hedefArsiv ? QStringLiteral("/FotografArsiv/") : QStringLiteral("/Fotograf/")) + yil);
        QList<QRegularExpressionMatch> adaylar;
        for (const QString& dosya : QDir(klasor).entryList(QDir::Files | QDir::Hidden)) {
            const QRegularExpressionMatch m = ad.match(dosya);
            if (m.hasMatch()) adaylar << m;
        }
        if (adaylar.isEmpty()) continue;
        try {
            db::Database hedef = core::YilVeritabaniAc(bayrak(hedefArsiv));
            db::Database kaynak = core::YilVeritabaniAc(bayrak(!hedefArsiv));
            for (const QRegularExpressionMatch& m : adaylar) {
                const QString gecici = klasor + u'/' + m.captured(0);
                if (sys::fileInUse(gecici, 0)) continue;  // a move of some process at work on it
                const qint64 yeniNo = m.captured(1).toLongLong();
                const qint64 eskiNo = m.captured(2).toLongLong();
                if (!ogrenciVar(hedef, yeniNo)) {
                    // The move did not commit: the copy is a left-over.
                    if (!sys::fileInUse(gecici, sys::tempQuietSeconds())) sys::removePlainFile(gecici);
                    continue;
                }
                // The rows moved, the photo did not take its name: finish it.
                // The source photo goes only when it is that same photo and
                // no student of its number is in the source file.
                const QString kaynakFoto = FotografDosyasi(eskiNo, yil, bayrak(!hedefArsiv));
                const bool kaynakGider =
                    QFileInfo(kaynakFoto).isFile() && !ogrenciVar(kaynak, eskiNo) && ayniFotograf(gecici, kaynakFoto);
                const QString hedefFoto = FotografDosyasi(yeniNo, yil, bayrak(hedefArsiv));
                if (!fotografYerlestir(gecici, hedefFoto)) {
                    notlar << QStringLiteral("%1 konaklik numaralı öğrencinin fotoğrafı %2 olarak yazılamadı.")
                                  .arg(QString::number(yeniNo), QDir::toNativeSeparators(hedefFoto));
                    continue;
                }
                if (kaynakGider) sys::DosyaSil(kaynakFoto);
                notlar << QStringLiteral("%1 konaklik numaralı öğrencinin yarım kalmış fotoğraf taşıması tamamlandı.")
                              .arg(QString::number(yeniNo));
            }
        } catch (...) {
            const core::HataBilgisi h = core::HataBilgisiOku(std::current_exception());
            qWarning("Yarım kalan fotoğraf taşımaları: (%lld) %s", static_cast<long long>(h.numara),
                     qUtf8Printable(h.aciklama));
        }
    }
    for (const QString& n : notlar) qInfo("%s", qUtf8Printable(n));
    return notlar;
}

bool FotografAktar(qint64 eskiNo, qint64 yeniNo, const QString& eskiYil, const QString& yeniYil,
                   const QString& eskiArsiv, const QString& yeniArsiv, bool fotografSil, QString* hata)
{
    {
        // The folders of the new year are made through the session's year,
        // which is put back at once.
        core::Oturum& o = core::oturum();
        const QString buYil = o.OgretimYili;
        o.OgretimYili = yeniYil;
        core::FotografKlasorleriniHazirla();
        o.OgretimYili = buYil;
        core::FotografKlasorleriniHazirla();
    }
    const QString kaynak = FotografDosyasi(eskiNo, eskiYil, eskiArsiv);
    const QString hedef = FotografDosyasi(yeniNo, yeniYil, yeniArsiv);
    if (!QFileInfo(kaynak).isFile() || ayniDosya(kaynak, hedef)) return true;
    QString gecici;
    QString h = fotografHazirla(kaynak, hedef, gecici, fotografSil);
    if (h.isEmpty() && !fotografYerlestir(gecici, hedef))
        h = QStringLiteral("fotoğraf %1 olarak yazılamadı").arg(QDir::toNativeSeparators(hedef));
    if (!h.isEmpty()) {
        if (hata) *hata = QStringLiteral("%1: %2; eski dosya yerinde kaldı.").arg(QDir::toNativeSeparators(kaynak), h);
        return false;
    }
    if (fotografSil) sys::DosyaSil(kaynak);
    return true;
}

}  // namespace students
