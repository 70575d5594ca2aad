/*
 * Checks how a published version is compared with the program's own, how the update check acts on
 * the result, and how the settings file and config.ini are read and written. The update check
 * talks to a loopback server, while a scripted prompter and a recording runner stand in for the
 * dialog and the process start. Its outcomes are taken in the order of its gates: no updater,
 * nothing newer, refused, started. Server replies and prompt answers are queued before the call
 * that uses them.
 */
#include "eregister/app/Baslangic.h"
#include "eregister/app/SurumKontrolu.h"
#include "platform/ini/IniOkuYaz.h"
#include "eregister/data/EokulAyarlari.h"
#include "platform/sys/ProcessRunner.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace eregister;
using testsupport::CannedReply;

TEST(SurumKontrolu, VersionCompare)
{
    struct Case { QString yayimlanan; bool yeni; };
    const Case cases[] = {
        {"2.1.0.0", true}, {"2.0.9.0", false}, {"2.0.0.1", true}, {"1.9.9.9", false}, {"3", true},
        {"2.0", false},    {"", false},        {"2.0.0.0", false}, {"2.0.0", false}, {"10.0.0.0", true},
        {"2a.1.0.0", true}, {"x.y.z.w", false}, {" 2.0.0.1\r\n", true},
    };
    EXPECT_EQ(KendiSurumMetni(), "2.0.0.0");
    for (const Case& c : cases)
        EXPECT_EQ(YeniSurumVarmi(KendiSurumMetni(), c.yayimlanan), c.yeni) << c.yayimlanan.toStdString();
}

TEST(SurumKontrolu, DownloadAndUpdater)
{
    testsupport::ScratchDir arac;
    testsupport::LoopbackHttpServer server;
    http::HttpClient istemci;
    sys::ScriptedPrompter p;
    // The scoped guards are declared after the objects they install, so they are destroyed before
    // them.
    sys::ScopedPrompter usePrompter(sys::setPrompter, p);
    sys::RecordingProcessRunner runner;
    sys::ScopedProcessRunner useRunner(sys::setProcessRunner, runner);
    EokulAyarlari ayar;
    ayar.guncellemeAdresi = server.url("/");
    const QString adres = ayar.surumDosyasiAdresi();
    EXPECT_TRUE(adres.endsWith("/update/Kayitgecir/versiyon.txt"));

    // No updater: nothing asked, nothing fetched.
    EXPECT_EQ(GuncellemeKontrol(istemci, arac.path(), adres), GuncellemeSonucu::GuncelleyiciYok);
    EXPECT_TRUE(server.requests().isEmpty());

    // The file has to exist before its permissions can be set. With it in place, the check goes on
    // to the download.
    testsupport::writeBytes(arac.file("Update"), "#!/bin/sh\n");
    QFile::setPermissions(arac.file("Update"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    server.enqueue(CannedReply::ok("2.0.0.0"));
    EXPECT_EQ(GuncellemeKontrol(istemci, arac.path(), adres), GuncellemeSonucu::YeniSurumYok);
    server.enqueue(CannedReply::closed());  // a failed download is no newer version
    EXPECT_EQ(GuncellemeKontrol(istemci, arac.path(), adres), GuncellemeSonucu::YeniSurumYok);
    // Neither the equal version nor the broken download led to a question.
    EXPECT_EQ(p.count(), 0);

    server.enqueue(CannedReply::ok("2.1.0.0"));
    p.answerMessage(sys::vbNo);
    EXPECT_EQ(GuncellemeKontrol(istemci, arac.path(), adres), GuncellemeSonucu::Reddedildi);
    EXPECT_TRUE(runner.calls.isEmpty());

    server.enqueue(CannedReply::ok("2.1.0.0"));
    p.answerMessage(sys::vbYes);
    EXPECT_EQ(GuncellemeKontrol(istemci, arac.path(), adres), GuncellemeSonucu::Baslatildi);
    EXPECT_EQ(p.last().title, "Dikkat");
    EXPECT_EQ(p.last().icon, sys::vbInformation);
    EXPECT_EQ(p.last().text, QStringLiteral("Kullanmakta olduğunuz programın yeni versiyonu çıkmıştır. Yeni "
                                            "versiyonu yüklemek istiyor musunuz?"));
    // One call over both questions, since the refusal started nothing.
    ASSERT_EQ(runner.calls.size(), 1);
    EXPECT_EQ(runner.calls.at(0).kind, sys::RecordingProcessRunner::Kind::StartDetached);
    EXPECT_EQ(runner.calls.at(0).program, arac.file("Update"));
    // QStringList::value gives an empty string when the argument is missing, so a short list fails
    // the comparison and does not stop the test.
    EXPECT_EQ(runner.calls.at(0).arguments.value(1), "21");
    EXPECT_EQ(server.requests().last().path, "/update/Kayitgecir/versiyon.txt");
}

TEST(SurumKontrolu, SettingsFromTheLinuxFile)
{
    testsupport::ScratchDir dir;
    // The file is not written yet, so this is the built-in default.
    EXPECT_EQ(EokulAyarlariniOku(dir.file("linux.conf")).site, "https://e-okul.meb.gov.tr");
    testsupport::writeBytes(dir.file("linux.conf"),
                            "[eokul]\nsite=https://127.0.0.1:9443\nsabitler=http://127.0.0.1:9080/Services/e-okul/"
                            "eokulconstant1.asp\nguncelleme=http://127.0.0.1:9080/\n");
    const EokulAyarlari a = EokulAyarlariniOku(dir.file("linux.conf"));
    EXPECT_EQ(a.site, "https://127.0.0.1:9443");
    EXPECT_EQ(a.sabitlerAdresi, "http://127.0.0.1:9080/Services/e-okul/eokulconstant1.asp");
    // The configured address ends in a slash, and the path is joined to it without doubling that
    // slash.
    EXPECT_EQ(a.surumDosyasiAdresi(), "http://127.0.0.1:9080/update/Kayitgecir/versiyon.txt");
    // A key absent from the file leaves its setting empty.
    EXPECT_TRUE(a.sabitDosyasi.isEmpty());
}

TEST(Baslangic, ConfigIniHoldsTheToolFolder)
{
    testsupport::ScratchDir dir;
    EXPECT_FALSE(ConfigIniYaz(dir.path(), {}));
    EXPECT_FALSE(ConfigIniYaz(dir.path(), dir.file("yok")));
    // Checked after both refusals: an empty folder name and a folder that does not exist must
    // leave no file behind.
    EXPECT_FALSE(QFileInfo::exists(dir.file("config.ini")));
    ASSERT_TRUE(ConfigIniYaz(dir.path(), dir.path()));
    EXPECT_EQ(ini::IniOkuYaz("GET", dir.file("config.ini"), "Program", "DBPath"), dir.path());
    // The mask keeps just the read bits of group and others, and an empty set means that neither
    // can read the file.
    EXPECT_EQ(QFileInfo(dir.file("config.ini")).permissions() & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());
}
