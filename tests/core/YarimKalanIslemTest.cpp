#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "core/YilAktarimKaydi.h"

#include "platform/db/Database.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/ScriptedPrompter.h"
#include "platform/sys/TopluYerlestirme.h"
#include "tests/support/KilitsizKlasor.h"
#include "tests/support/OturumKapsami.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

const QString kYil = QStringLiteral("2026-2027");
const QString kYilKlasoru = QStringLiteral("1/Data/2026-2027");
const QString kGecici = QStringLiteral(".~konaklik-123-456~abcdef.tmp");

// The identity a journal records of a file: its inode (or the one given, as
// a copied data root's journal holds inodes of files that are gone), its
// size and the SHA-256 of its content.
QJsonObject kimlik(const QString& yol, std::optional<quint64> ino = std::nullopt)
{
    struct stat st {};
    if (yol.isEmpty() || ::stat(QFile::encodeName(yol).constData(), &st) != 0) return {{"ino", "0"}, {"size", "-1"}};
    return {{"ino", QString::number(ino.value_or(st.st_ino))},
            {"size", QString::number(st.st_size)},
            {"sha256", QString::fromLatin1(QCryptographicHash::hash(readBytes(yol), QCryptographicHash::Sha256).toHex())}};
}

// Every name under `kok` with what it is (bytes, a symlink's target); the
// lock file of the placings aside.
QMap<QString, QByteArray> agac(const QString& kok)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(kok, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString y = it.next();
        const QFileInfo fi(y);
        if (fi.fileName() == u"YERLESTIRME.KILIT") continue;
        out.insert(QDir(kok).relativeFilePath(y), fi.isSymLink() ? "-> " + fi.symLinkTarget().toUtf8()
                                                   : fi.isDir()   ? QByteArray("<dir>")
                                                                  : readBytes(y));
    }
    return out;
}

class YarimKalanIslem : public ::testing::Test {
protected:
    // The data root in `kok` (a scratch folder unless given), with the
    // settings database and the year's two files made and closed.
    void baslat(const QString& kok = {})
    {
        kok_ = kok.isEmpty() ? tmp_.path() + QStringLiteral("/kok") : kok;
        sys::makeOwnerOnlyFolder(kok_);
        oturum_.emplace(kok_, kYil);
        core::SabitVeritabaniAc().close();
        core::YilVeritabaniAc(QString(), kYil).close();
        kapat();
        p_.clear();
    }
    void kapat()
    {
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
    }
    QString yol(const QString& goreli) const { return kok_ + u'/' + goreli; }
    QString yilDosyasi() const { return yol(kYilKlasoru + QStringLiteral("/KONAKLIK.MDB")); }
    QString kayit() const { return yol(QStringLiteral("YERLESTIRME.KAYIT")); }
    // A step of a journal, the identities taken from the files as they are.
    QJsonObject adim(const QString& hedef, const QString& gelen, const QString& onceki,
                     std::optional<quint64> ino = std::nullopt) const
    {
        const auto tam = [&](const QString& y) { return y.isEmpty() || y.startsWith(u'/') ? y : yol(y); };
        QJsonObject eski = kimlik(tam(hedef), ino);
        if (!onceki.isEmpty()) eski.insert("sha256", kimlik(tam(onceki)).value("sha256"));
        return {{"target", hedef},          {"incoming", gelen},
                {"previous", onceki},       {"incomingId", kimlik(tam(gelen), ino)},
                {"oldId", eski},            {"previousId", kimlik(tam(onceki), ino)}};
    }
    void kayitYaz(const QJsonArray& adimlar, const QJsonObject& not_ = {}) const
    {
        QJsonObject o{{"version", 2}, {"steps", adimlar}};
        if (!not_.isEmpty()) o.insert("note", not_);
        writeBytes(kayit(), QJsonDocument(o).toJson());
    }
    // The year file with a table of its own: the new content of a placing.
    QString yeniIcerik(const QString& goreli) const
    {
        const QString y = yol(goreli);
        EXPECT_TRUE(QFile::copy(yilDosyasi(), y));
        {
            db::Database d = db::Database::open(y);
            d.execute(QStringLiteral("CREATE TABLE Isaret (x INTEGER)"), {}, db::FailOnError);
            d.close();
        }
        db::Engine::closeFile(y);
        return goreli;
    }
    // A stopped placing of the year file: its new content (marked) waiting,
    // the copy of what it replaces beside it, and the record naming them.
    // The waiting file's name, relative to the data root.
    QString yilDosyasiYerlestirmesiKaydi(std::optional<quint64> ino = std::nullopt) const
    {
        const QString hedef = kYilKlasoru + QStringLiteral("/KONAKLIK.MDB");
        const QString gelen = yeniIcerik(hedef + kGecici);
        const QString onceki = hedef + QStringLiteral(".20261215-101010.ONCEKI");
        EXPECT_TRUE(QFile::copy(yilDosyasi(), yol(onceki)));
        kayitYaz({adim(hedef, gelen, onceki, ino)});
        return gelen;
    }
    bool isaretli(const QString& dosya) const
    {
        db::Database d = db::Database::open(dosya);
        const bool var = d.tableExists(u"Isaret");
        d.close();
        db::Engine::closeFile(dosya);
        return var;
    }

    QTemporaryDir tmp_;
    QString kok_;
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    std::optional<testsupport::OturumKapsami> oturum_;
};

}  // namespace

// A record that names what is not the program's own — an outside file as a
// target, a symlink to an outside file as the new content, the archive as
// the "new" year file, a settings row with a column that is not a name — is
// not acted on at the opening: nothing changes inside or outside the data
// root and the data are not opened; the message names the record and the
// file. The clerk's way out, asked with "Hayır" preselected and naming the
// ".ONCEKI" copies there are, sets the record aside and opens the files as
// they are.
TEST_F(YarimKalanIslem, ARecordNamingWhatIsNotTheProgramsOwnIsNotActedOn)
{
    const QString dis = tmp_.path() + QStringLiteral("/dis");
    struct Case {
        const char* ad;
        std::function<QString()> hazirla;  // writes the record; the file it should be refused for
    };
    const Case cases[] = {
        {"an outside file as the target", [&] {
             writeBytes(dis + QStringLiteral("/KONAKLIK.MDB"), "disaridaki dosya");
             writeBytes(yol(QStringLiteral("KONAKLIK.MDB") + kGecici), "saldiri");
             kayitYaz({adim(dis + QStringLiteral("/KONAKLIK.MDB"), QStringLiteral("KONAKLIK.MDB") + kGecici, {})});
             return dis + QStringLiteral("/KONAKLIK.MDB");
         }},
        {"a symlink to an outside file as the new year file", [&] {
             writeBytes(dis + QStringLiteral("/baska"), "disaridaki dosya");
             const QString gelen = kYilKlasoru + QStringLiteral("/KONAKLIK.MDB") + kGecici;
             EXPECT_TRUE(QFile::link(dis + QStringLiteral("/baska"), yol(gelen)));
             kayitYaz({adim(kYilKlasoru + QStringLiteral("/KONAKLIK.MDB"), gelen, {})});
             return yol(gelen);
         }},
        {"the archive as the new year file", [&] {
             kayitYaz({adim(kYilKlasoru + QStringLiteral("/KONAKLIK.MDB"), kYilKlasoru + QStringLiteral("/ARSIV.MDB"), {})});
             return yol(kYilKlasoru + QStringLiteral("/ARSIV.MDB"));
         }},
        // The year file under a name that differs from it only in letter
        // case is another file: placed, it would stand beside the year file.
        {"the year file's name in another letter case", [&] {
             const QString hedef = kYilKlasoru + QStringLiteral("/kONAkLIk.MDB");
             const QString gelen = yeniIcerik(hedef + kGecici);
             const QString onceki = hedef + QStringLiteral(".20261215-101010.ONCEKI");
             EXPECT_TRUE(QFile::copy(yilDosyasi(), yol(onceki)));
             kayitYaz({adim(hedef, gelen, onceki)});
             return yol(hedef);
         }},
        // A restore is for one institution: a step moved onto another
        // institution's year file (with its new file and copy beside it).
        {"a step moved to another institution's year file", [&] {
             const QString arsiv = kYilKlasoru + QStringLiteral("/ARSIV.MDB");
             const QString arsivOnceki = arsiv + QStringLiteral(".20261215-101010.ONCEKI");
             EXPECT_TRUE(QFile::copy(yol(arsiv), yol(arsivOnceki)));
             const QString arsivGelen = arsiv + kGecici;
             EXPECT_TRUE(QFile::copy(yol(arsiv), yol(arsivGelen)));
             const QString baska = QStringLiteral("2/Data/2026-2027/KONAKLIK.MDB");
             EXPECT_TRUE(QDir().mkpath(yol(QStringLiteral("2/Data/2026-2027"))));
             writeBytes(yol(baska), "ikinci kurumun yil dosyasi");
             const QString gelen = yeniIcerik(baska + kGecici);
             const QString onceki = baska + QStringLiteral(".20261215-101010.ONCEKI");
             EXPECT_TRUE(QFile::copy(yilDosyasi(), yol(onceki)));
             kayitYaz({adim(arsiv, arsivGelen, arsivOnceki), adim(baska, gelen, onceki)});
             return yol(baska);
         }},
        {"a settings row with a column that is not a name", [&] {
             const QString gelen = yeniIcerik(kYilKlasoru + QStringLiteral("/KONAKLIK.MDB") + kGecici);
             QJsonObject not_ = core::YilAktarimNotu(kYil, {{QStringLiteral("Sb_Yil"), db::Value(kYil)}});
             QJsonArray satir = not_.value("satir").toArray();
             satir.append(QJsonObject{{"a", "Sb_OkulIsim) VALUES ('x'); DROP TABLE SabitBilgiler; --"}, {"t", "s"}, {"v", "x"}});
             not_.insert("satir", satir);
             kayitYaz({adim(kYilKlasoru + QStringLiteral("/KONAKLIK.MDB"), gelen, {})}, not_);
             return kayit();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ad);
        oturum_.reset();
        QDir(tmp_.path()).removeRecursively();
        sys::makeOwnerOnlyFolder(dis);
        baslat();
        writeBytes(yilDosyasi() + QStringLiteral(".20261201-101010.ONCEKI"), "bir onceki hali");
        const QString kotu = c.hazirla();
        const QMap<QString, QByteArray> kokOnce = agac(kok_), disOnce = agac(dis);

        // "Hayır" (the preselected answer): nothing is opened, nothing changes.
        core::VeriDosyalariniAc(core::kIkisi);
        EXPECT_FALSE(core::YilDbAcik() || core::SabitDbAcik());
        kapat();
        ASSERT_EQ(p_.count(), 2);
        const sys::ScriptedPrompter::Record soru = p_.records().at(0);
        EXPECT_EQ(soru.buttons, sys::vbYesNo);
        EXPECT_EQ(soru.defaultButton, 2);
        EXPECT_EQ(soru.answer, sys::vbNo);
        for (const QString& ad : {kayit(), kotu, yilDosyasi() + QStringLiteral(".20261201-101010.ONCEKI")})
            EXPECT_TRUE(soru.text.contains(ad)) << soru.text.toStdString() << "\n  lacks " << ad.toStdString();
        EXPECT_EQ(p_.last().icon, sys::vbCritical);
        EXPECT_TRUE(p_.last().text.contains(kayit())) << p_.last().text.toStdString();
        EXPECT_EQ(agac(kok_), kokOnce);
        EXPECT_EQ(agac(dis), disOnce);

        // "Evet": the record goes aside under a dated name, the files open as they are.
        p_.clear();
        p_.answerMessage(sys::vbYes);
        core::VeriDosyalariniAc(core::kIkisi);
        EXPECT_TRUE(core::YilDbAcik() && core::SabitDbAcik());
        kapat();
        EXPECT_FALSE(sys::placingJournalExists(kok_));
        EXPECT_EQ(QDir(kok_).entryList({QStringLiteral("YERLESTIRME.KAYIT.*.KENARDA")}, QDir::Files).size(), 1);
        EXPECT_EQ(readBytes(yilDosyasi()), kokOnce.value(kYilKlasoru + QStringLiteral("/KONAKLIK.MDB")));
        EXPECT_EQ(agac(dis), disOnce);
    }
}

// A record whose year file holds something else than the record says it
// replaces (the record's copy is of another content): the year file is not
// replaced, since nothing would keep what it holds. The clerk is asked,
// "Hayır" preselected, naming the file; nothing changes and nothing opens.
TEST_F(YarimKalanIslem, AFileIsReplacedOnlyWhileItHoldsWhatTheRecordReplaces)
{
    baslat();
    const QString hedef = kYilKlasoru + QStringLiteral("/KONAKLIK.MDB");
    const QString gelen = yeniIcerik(hedef + kGecici);
    const QString onceki = hedef + QStringLiteral(".20261215-101010.ONCEKI");
    writeBytes(yol(onceki), "baska bir dosyanin kopyasi");
    kayitYaz({adim(hedef, gelen, onceki)});
    const QMap<QString, QByteArray> once = agac(kok_);

    core::VeriDosyalariniAc(core::kIkisi);
    EXPECT_FALSE(core::YilDbAcik() || core::SabitDbAcik());
    kapat();
    ASSERT_EQ(p_.count(), 2);
    EXPECT_EQ(p_.records().at(0).defaultButton, 2);
    EXPECT_TRUE(p_.records().at(0).text.contains(yilDosyasi())) << p_.records().at(0).text.toStdString();
    EXPECT_EQ(agac(kok_), once);
}

// A stopped restore's data root copied file by file (cp -r, a file-level
// backup brought back): the record's inodes are those of files that are
// gone, yet every file is whole. The opening finishes it by content.
TEST_F(YarimKalanIslem, ACopiedRecordIsFinishedByContent)
{
    baslat();
    const QString gelen = yilDosyasiYerlestirmesiKaydi(999999999);

    core::VeriDosyalariniAc(core::kIkisi);
    EXPECT_TRUE(core::YilDbAcik());
    kapat();
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().icon, sys::vbInformation);
    EXPECT_TRUE(p_.last().text.contains(QStringLiteral("tamamlandı"))) << p_.last().text.toStdString();
    EXPECT_TRUE(isaretli(yilDosyasi()));
    EXPECT_FALSE(sys::placingJournalExists(kok_));
    EXPECT_FALSE(QFileInfo::exists(yol(gelen)));
}

// A read-only data root holding an unfinished record: the record can be
// neither finished nor undone. The opening says so, naming the files, and
// opens nothing.
TEST_F(YarimKalanIslem, AReadOnlyDataRootWithARecordOpensNothing)
{
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    const QString kok = tmp_.path() + QStringLiteral("/salt");
    sys::makeOwnerOnlyFolder(kok);
    const QByteArray mnt = QFile::encodeName(kok);
    if (::mount("tmpfs", mnt.constData(), "tmpfs", 0, "size=16m,mode=0700") != 0)
        GTEST_SKIP() << "no tmpfs mount allowed here: " << std::strerror(errno);
    baslat(kok);
    yilDosyasiYerlestirmesiKaydi();
    const QMap<QString, QByteArray> once = agac(kok_);
    ASSERT_EQ(::mount(nullptr, mnt.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);

    core::VeriDosyalariniAc(core::kIkisi);
    EXPECT_FALSE(core::YilDbAcik() || core::SabitDbAcik());
    kapat();
    ASSERT_EQ(p_.count(), 1) << "nothing to answer: the record cannot be set aside either";
    EXPECT_EQ(p_.last().icon, sys::vbCritical);
    for (const QString& ad : {yilDosyasi(), kayit()})
        EXPECT_TRUE(p_.last().text.contains(ad)) << p_.last().text.toStdString() << "\n  lacks " << ad.toStdString();
    EXPECT_TRUE(p_.last().text.contains(QStringLiteral("yazılamıyor")));
    EXPECT_EQ(agac(kok_), once);

    // Writable again, the next opening finishes it.
    ASSERT_EQ(::mount(nullptr, mnt.constData(), nullptr, MS_REMOUNT, nullptr), 0);
    p_.clear();
    core::VeriDosyalariniAc(core::kIkisi);
    EXPECT_TRUE(core::YilDbAcik());
    kapat();
    EXPECT_TRUE(isaretli(yilDosyasi()));
    oturum_.reset();
    ::umount2(mnt.constData(), MNT_DETACH);
}

// A data root moved to a folder that takes no file locks, with an
// unfinished record in it: whether another copy is still at work on it
// cannot be told, so it is neither finished nor undone. The opening says
// the folder takes no locks, names the record and the files, and opens
// nothing; back where locks are kept, the next opening finishes it.
TEST_F(YarimKalanIslem, AFolderWithoutFileLocksWithARecordOpensNothing)
{
    baslat();
    yilDosyasiYerlestirmesiKaydi();
    const QMap<QString, QByteArray> once = agac(kok_);
    {
        testsupport::KilitsizKlasor kilitsiz(ENOLCK);
        core::VeriDosyalariniAc(core::kIkisi);
        EXPECT_FALSE(core::YilDbAcik() || core::SabitDbAcik());
        kapat();
    }
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().icon, sys::vbCritical);
    for (const QString& ad : {yilDosyasi(), kayit(), kok_})
        EXPECT_TRUE(p_.last().text.contains(ad)) << p_.last().text.toStdString() << "\n  lacks " << ad.toStdString();
    EXPECT_TRUE(p_.last().text.contains(QStringLiteral("dosya kilitlerini desteklemiyor")));
    EXPECT_EQ(agac(kok_), once);

    p_.clear();
    core::VeriDosyalariniAc(core::kIkisi);
    EXPECT_TRUE(core::YilDbAcik());
    kapat();
    EXPECT_TRUE(isaretli(yilDosyasi()));
}

// The roll-over record older versions kept in the year's folder is no longer
// acted on (its names were trusted whole): the year is not opened on it
// unless the clerk sets it aside, which renames it and changes nothing else.
TEST_F(YarimKalanIslem, AnOlderRollOverRecordIsOnlySetAside)
{
    baslat();
    const QString eski = yol(kYilKlasoru + QStringLiteral("/YilAktarimi.kayit"));
    writeBytes(eski, R"({"yil": "2026-2027", "gecici": "ARSIV.MDB", "satir": [{"a": "Sb_Yil", "t": "s", "v": "2026-2027"}]})");
    const QMap<QString, QByteArray> once = agac(kok_);

    core::VeriDosyalariniAc(core::kYilVeritabani);
    EXPECT_FALSE(core::YilDbAcik());
    kapat();
    ASSERT_EQ(p_.count(), 2);
    EXPECT_EQ(p_.records().at(0).defaultButton, 2);
    EXPECT_TRUE(p_.records().at(0).text.contains(eski));
    EXPECT_TRUE(p_.last().text.contains(eski));
    EXPECT_EQ(agac(kok_), once);

    p_.clear();
    p_.answerMessage(sys::vbYes);
    core::VeriDosyalariniAc(core::kYilVeritabani);
    EXPECT_TRUE(core::YilDbAcik());
    kapat();
    EXPECT_FALSE(QFileInfo::exists(eski));
    EXPECT_EQ(QDir(yol(kYilKlasoru)).entryList({QStringLiteral("YilAktarimi.kayit.*.KENARDA")}, QDir::Files).size(), 1);
    EXPECT_EQ(readBytes(yilDosyasi()), once.value(kYilKlasoru + QStringLiteral("/KONAKLIK.MDB")));
    EXPECT_EQ(readBytes(yol(kYilKlasoru + QStringLiteral("/ARSIV.MDB"))), once.value(kYilKlasoru + QStringLiteral("/ARSIV.MDB")));
}
