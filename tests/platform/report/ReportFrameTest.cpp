#include "platform/report/Exporters.h"
#include "platform/report/PageCheck.h"
#include "platform/report/ReportFrame.h"
#include "platform/sys/SavedFiles.h"
#include "platform/report/ReportMargins.h"
#include "platform/ini/IniOkuYaz.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/ProcessRunner.h"
#include "platform/sys/ScriptedPrompter.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace rpt;

namespace {

class Small : public Report {
public:
    explicit Small(QString name = QStringLiteral("AR_Deneme")) : Report(std::move(name))
    {
        detail().height = 300;
        detail().field(QStringLiteral("F"), {0, 0, 3000, 300}).text = QStringLiteral("Satır");
    }
    int starts = 0;
    int restarts = 0;
    double leftAtRun = 0;

protected:
    void dataInitialize() override { n_ = 0; }
    void reportStart() override
    {
        ++starts;
        // Own margins first, then the stored ones.
        pageSettings().leftMargin = 250;
        pageSettings().topMargin = 500;
        pageSettings().rightMargin = 250;
        pageSettings().bottomMargin = 500;
        RaporAraclariniAyarla(*this);
        RaporBosluklariniUygula(*this);
        leftAtRun = pageSettings().leftMargin;
    }
    void fetchData(bool& eof) override { eof = n_++ >= rows; }
    int n_ = 0;

public:
    int rows = 2;
};

struct Env {
    testsupport::ScratchDir root;
    sys::ScriptedPrompter prompter;
    sys::ScopedPrompter usePrompter{sys::setPrompter, prompter};
    sys::RecordingProcessRunner runner;
    sys::ScopedProcessRunner useRunner{sys::setProcessRunner, runner};
    Env() { sys::DataRoot::setPath(root.path()); }
    ~Env() { frameHooks() = FrameHooks{}; }
};

}  // namespace

TEST(ReportFrame, ToolbarSetUpOnce)
{
    Env env;
    Small r;
    RaporAraclariniAyarla(r);
    Toolbar& tb = r.toolbar();
    ASSERT_EQ(tb.count(), 27);
    EXPECT_EQ(r.zoom, -1);
    EXPECT_EQ(tb[2].caption, QStringLiteral("&Yazdır"));
    EXPECT_EQ(tb[2].tooltip, QStringLiteral("Yazıcı'ya Gönder"));
    EXPECT_FALSE(tb[19].visible);
    EXPECT_FALSE(tb[20].visible);
    const struct {
        int i;
        const char* caption;
        const char* tip;
        int icon;
    } rows[] = {{21, "&Durdur", "İşlemi Durdur", 103}, {22, "&Word", "Word'e aktar", 102},
                {23, "&Excel", "Excel'e aktar", 101},  {24, "&Pdf", "PDF'e aktar", 0},
                {25, "NORMAL", "YAZICI KALİTESİ: Normal", 104}, {26, "&Sayfa Ayarları", "Listenin boşluk ayarları", 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(tb[row.i].caption, QString::fromUtf8(row.caption));
        EXPECT_EQ(tb[row.i].tooltip, QString::fromUtf8(row.tip));
        EXPECT_EQ(tb[row.i].icon, row.icon);
    }
    EXPECT_EQ(tb[17].tooltip, QStringLiteral("Sayfa No"));
    EXPECT_EQ(r.printer().printQuality, -2);

    // A second call on the prepared toolbar changes nothing.
    r.zoom = 75;
    tb[21].caption = QStringLiteral("&Kapat");
    r.printer().printQuality = -4;
    RaporAraclariniAyarla(r);
    EXPECT_EQ(tb.count(), 27);
    EXPECT_EQ(r.zoom, 75);
    EXPECT_EQ(tb[21].caption, QStringLiteral("&Kapat"));
    EXPECT_EQ(r.printer().printQuality, -4);
    EXPECT_EQ(env.prompter.count(), 0);
}

TEST(ReportFrame, SmallToolbarAndMissingPrinter)
{
    Env env;
    Small r;
    r.toolbar().truncate(10);
    RaporAraclariniAyarla(r);  // steps naming missing tools are skipped silently
    EXPECT_EQ(r.toolbar().count(), 16);
    EXPECT_EQ(r.toolbar()[10].caption, QStringLiteral("&Durdur"));
    EXPECT_EQ(env.prompter.count(), 0);

    // Without a printer the set-up of a preview says nothing: a preview, a
    // PDF and the exports need none (printing tells, see printReport).
    frameHooks().printerAvailable = [] { return false; };
    Small noPrinter;
    RaporAraclariniAyarla(noPrinter);
    EXPECT_EQ(env.prompter.count(), 0);
    EXPECT_EQ(noPrinter.toolbar().count(), 27);
    EXPECT_EQ(noPrinter.printer().printQuality, -2);
}

TEST(ReportFrame, ClickDispatch)
{
    Env env;
    Small r;
    RaporAraclariniAyarla(r);
    Tool& q = r.toolbar()[25];
    RaporAracTiklandi(r, q, QString());
    EXPECT_EQ(q.caption, QStringLiteral("KOYU"));
    EXPECT_TRUE(q.selected);
    EXPECT_EQ(q.tooltip, QStringLiteral("YAZICI KALİTESİ: Koyu"));
    EXPECT_EQ(r.printer().printQuality, -4);
    RaporAracTiklandi(r, q, QString());
    EXPECT_EQ(q.caption, QStringLiteral("NORMAL"));
    EXPECT_FALSE(q.selected);
    EXPECT_EQ(r.printer().printQuality, -2);
    q.caption = QStringLiteral("Koyu");  // the quality captions compare in upper case
    RaporAracTiklandi(r, q, QString());
    EXPECT_EQ(q.caption, QStringLiteral("NORMAL"));
    EXPECT_EQ(r.printer().printQuality, -2);

    YaziciKalitesi(QStringLiteral("koyu"), r);
    EXPECT_EQ(r.printer().printQuality, -4);
    YaziciKalitesi(QStringLiteral("ORTA"), r);
    EXPECT_EQ(r.printer().printQuality, -4);

    // Durdur while running: stops, becomes Kapat; the next click closes.
    int unloads = 0;
    QObject::connect(&r, &Report::unloadRequested, [&] { ++unloads; });
    r.begin();
    r.step();
    Tool& stop = r.toolbar()[21];
    RaporAracTiklandi(r, stop, QString());
    EXPECT_EQ(r.state(), RunState::Stopped);
    EXPECT_EQ(stop.caption, QStringLiteral("&Kapat"));
    EXPECT_EQ(stop.tooltip, QStringLiteral("Önizlemeden çık"));
    EXPECT_EQ(unloads, 0);
    RaporAracTiklandi(r, stop, QString());
    EXPECT_EQ(unloads, 1);

    // Margins tool opens the form through the hook; other captions do nothing.
    int forms = 0;
    frameHooks().openMarginForm = [&](Report&) { ++forms; };
    RaporAracTiklandi(r, r.toolbar()[26], QString());
    EXPECT_EQ(forms, 1);
    RaporAracTiklandi(r, r.toolbar()[4], QString());
    EXPECT_EQ(env.prompter.count(), 0);
}

TEST(ReportFrame, DosyaAdiDuzelt)
{
    const struct {
        const char* in;
        const char* out;
    } rows[] = {{"Kullanıcı_Şifre", "KullaniciŞifre"},
                {"Öğrenci Listesi", "Ögrenci Listesi"},
                {"DEVAMSIZLIK BİLDİRİMİ", "DEVAMSIZLIK BİLDİRİMİ"},
                {"tarihler_arasi_devamsizlik", "tarihlerarasidevamsizlik"},
                {"fotograf_basimi_16", "fotografbasimi16"},
                {"Kaçak Ogrenci Belgesi", "Kacak Ogrenci Belgesi"},
                {"/home/ali_veli/Belgeler/Oda Listesi", "/home/aliveli/Belgeler/Oda Listesi"}};
    for (const auto& row : rows)
        EXPECT_EQ(DosyaAdiDuzelt(QString::fromUtf8(row.in)), QString::fromUtf8(row.out)) << row.in;
}

TEST(ReportFrame, ExportFlow)
{
    Env env;
    Small r;
    r.run();
    const QString out = env.root.file("çıktı");
    QDir().mkpath(out);

    // Cancel: nothing written, nothing shown. The dialog opens in the user's
    // folders, not in the data root.
    sys::resetSavedFiles();
    EXPECT_EQ(RaporDisaAktar(QStringLiteral("&Pdf"), r, QStringLiteral("Oda_Listesi")), ExportOutcome::Cancelled);
    ASSERT_EQ(env.prompter.count(), 1);
    EXPECT_EQ(env.prompter.last().title, QStringLiteral("Rapor Kayıt"));
    EXPECT_EQ(QFileInfo(env.prompter.last().file.fileName).fileName(), QStringLiteral("OdaListesi"));
    EXPECT_TRUE(QFileInfo(env.prompter.last().file.folder).isDir());
    EXPECT_NE(QDir(env.prompter.last().file.folder), QDir(env.root.path()));
    EXPECT_TRUE(env.runner.calls.isEmpty());

    // A chosen name without extension gets the format's; the file opens.
    struct Case {
        const char* caption;
        const char* ext;
        QByteArray magic;
    };
    const Case cases[] = {{"&Word", "doc", "{\\rtf1"}, {"&Excel", "xlsx", "PK"}, {"&Pdf", "pdf", "%PDF"}};
    for (const Case& c : cases) {
        env.prompter.answerSaveFile(out + QStringLiteral("/liste"));
        QString path;
        EXPECT_EQ(RaporDisaAktar(QString::fromUtf8(c.caption), r, QStringLiteral("Liste"), &path), ExportOutcome::Written);
        EXPECT_EQ(path, out + QStringLiteral("/liste.") + c.ext);
        EXPECT_TRUE(testsupport::readBytes(path).startsWith(c.magic)) << c.caption;
        ASSERT_FALSE(env.runner.calls.isEmpty());
        EXPECT_EQ(env.runner.calls.last().kind, sys::RecordingProcessRunner::Kind::OpenUrl);
    }
    // The next dialog opens in the folder of the last save, with the title's name.
    env.prompter.clear();
    EXPECT_EQ(RaporDisaAktar(QStringLiteral("&Pdf"), r, QStringLiteral("Oda_Listesi")), ExportOutcome::Cancelled);
    EXPECT_EQ(env.prompter.last().file.folder, out);
    EXPECT_EQ(env.prompter.last().file.fileName, out + QStringLiteral("/OdaListesi"));
    // A dot inside the chosen name is no extension: the format's is added.
    const struct {
        const char* caption;
        const char* chosen;
        const char* written;
    } dotted[] = {{"&Pdf", "/Yemek Listesi 14.12.2026", "/Yemek Listesi 14.12.2026.pdf"},
                  {"&Excel", "/v1.2", "/v1.2.xlsx"},
                  {"&Excel", "/eski.XLSX", "/eski.XLSX"},
                  {"&Word", "/mektup.rtf", "/mektup.rtf"}};
    for (const auto& d : dotted) {
        env.prompter.answerSaveFile(out + QString::fromUtf8(d.chosen));
        QString path;
        EXPECT_EQ(RaporDisaAktar(QString::fromUtf8(d.caption), r, QStringLiteral("Liste"), &path), ExportOutcome::Written);
        EXPECT_EQ(path, out + QString::fromUtf8(d.written)) << d.chosen;
        EXPECT_TRUE(QFileInfo::exists(path)) << d.chosen;
    }

    // An existing file is replaced only after the question, whether it was
    // chosen with its extension or the extension was added to the name.
    const QString eski = out + QStringLiteral("/eski.pdf");
    const QString question = QDir::toNativeSeparators(eski) + QStringLiteral(" zaten var. Üzerine yazılsın mı?");
    struct Overwrite {
        const char* chosen;
        int answer;
        ExportOutcome outcome;
        QByteArray content;
    };
    const Overwrite overwrites[] = {{"/eski.pdf", sys::vbNo, ExportOutcome::Cancelled, "eski"},
                                    {"/eski", sys::vbNo, ExportOutcome::Cancelled, "eski"},
                                    {"/eski", sys::vbYes, ExportOutcome::Written, "%PDF"},
                                    {"/eski.pdf", sys::vbYes, ExportOutcome::Written, "%PDF"}};
    for (const Overwrite& o : overwrites) {
        testsupport::writeBytes(eski, "eski");
        env.prompter.clear();
        env.prompter.answerSaveFile(out + QString::fromUtf8(o.chosen));
        env.prompter.answerMessage(o.answer);
        EXPECT_EQ(RaporDisaAktar(QStringLiteral("&Pdf"), r, QStringLiteral("x")), o.outcome) << o.chosen;
        EXPECT_TRUE(testsupport::readBytes(eski).startsWith(o.content)) << o.chosen;
        ASSERT_EQ(env.prompter.count(), 2);
        EXPECT_FALSE(env.prompter.records().front().file.confirmOverwrite);  // never the dialog's own question
        EXPECT_EQ(env.prompter.last().text, question);
    }

    // No reader: the file stays, and the user is told where it is, once.
    env.runner.openUrlResult = false;
    env.prompter.clear();
    env.prompter.answerSaveFile(out + QStringLiteral("/okuyucusuz.doc"));
    EXPECT_EQ(RaporDisaAktar(QStringLiteral("&Word"), r, QStringLiteral("x")), ExportOutcome::Written);
    ASSERT_EQ(env.prompter.count(), 2);
    EXPECT_EQ(env.prompter.last().text, sys::noViewerText(out + QStringLiteral("/okuyucusuz.doc")));
    EXPECT_TRUE(env.prompter.last().text.contains(QStringLiteral("okuyucusuz.doc")));
    env.prompter.clear();
    env.prompter.answerSaveFile(out + QStringLiteral("/okuyucusuz2.doc"));
    EXPECT_EQ(RaporDisaAktar(QStringLiteral("&Word"), r, QStringLiteral("x")), ExportOutcome::Written);
    EXPECT_EQ(env.prompter.count(), 1);  // only the dialog
    env.runner.openUrlResult = true;

    // A write failure: the message with its number.
    env.prompter.clear();
    env.prompter.answerSaveFile(env.root.file("yok/klasor/dosya.pdf"));
    EXPECT_EQ(RaporDisaAktar(QStringLiteral("&Pdf"), r, QStringLiteral("x")), ExportOutcome::Failed);
    ASSERT_EQ(env.prompter.count(), 2);
    EXPECT_EQ(env.prompter.last().text, QStringLiteral("76 Nolu hata oluştu Word veya Excel bulunamıyor"));
    EXPECT_EQ(env.prompter.last().title, QStringLiteral("Uyarı"));

    // A report without a page yet: said, nothing asked, nothing written.
    for (const char* caption : {"&Word", "&Excel", "&Pdf"}) {
        Small bos;
        env.prompter.clear();
        env.runner.calls.clear();
        env.prompter.answerSaveFile(out + QStringLiteral("/bos"));
        EXPECT_EQ(RaporDisaAktar(QString::fromUtf8(caption), bos, QStringLiteral("x")), ExportOutcome::Refused) << caption;
        ASSERT_EQ(env.prompter.count(), 1) << caption;
        EXPECT_EQ(env.prompter.last().text, QStringLiteral("Raporda aktarılacak sayfa yok.")) << caption;
        EXPECT_TRUE(env.runner.calls.isEmpty()) << caption;
        EXPECT_TRUE(QDir(out).entryList({QStringLiteral("bos*")}, QDir::Files).isEmpty()) << caption;
    }

    // A run still going on: said, nothing written; once the user stopped it,
    // the pages made are exported.
    {
        Small lang;
        lang.rows = 400;
        lang.begin();
        while (lang.pages().count() < 2 && lang.step()) {
        }
        ASSERT_TRUE(lang.isRunning());
        env.prompter.clear();
        env.runner.calls.clear();
        EXPECT_EQ(RaporDisaAktar(QStringLiteral("&Pdf"), lang, QStringLiteral("x")), ExportOutcome::Refused);
        ASSERT_EQ(env.prompter.count(), 1);
        EXPECT_EQ(env.prompter.last().text,
                  QStringLiteral("Rapor henüz hazırlanıyor. Sayfaların tamamı hazırlandığında yeniden deneyiniz."));
        EXPECT_TRUE(env.runner.calls.isEmpty());
        lang.stop();
        env.prompter.clear();
        env.prompter.answerSaveFile(out + QStringLiteral("/durdurulan"));
        QString path;
        EXPECT_EQ(RaporDisaAktar(QStringLiteral("&Pdf"), lang, QStringLiteral("x"), &path), ExportOutcome::Written);
        EXPECT_TRUE(testsupport::readBytes(path).startsWith("%PDF"));
    }

    // A proposed path over 255 characters ends the export silently.
    env.prompter.clear();
    EXPECT_EQ(RaporDisaAktar(QStringLiteral("&Pdf"), r, QString(300, QLatin1Char('a'))), ExportOutcome::Refused);
    EXPECT_EQ(env.prompter.count(), 0);
    EXPECT_EQ(RaporDisaAktar(QStringLiteral("&Yazdır"), r, QString()), ExportOutcome::NotAnExport);
}

TEST(ReportFrame, MarginConversions)
{
    const int mmTw[][2] = {{9, 510}, {10, 567}, {8, 453}, {4, 226}, {0, 0}};
    for (auto& row : mmTw) EXPECT_EQ(MmTwip(row[0]), row[1]);
    const int twMm[][2] = {{500, 8}, {1440, 25}, {250, 4}, {567, 10}};
    for (auto& row : twMm) EXPECT_EQ(TwipMm(row[0]), row[1]);
    const struct {
        const char* in;
        int out;
    } boxes[] = {{"9.6", 10}, {"10.5", 11}, {"9,5", 10}, {"9,4", 9}, {"", 0}, {"8.5", 9},
                  {"12abc", 12}, {"11,5", 12}, {",5", 1}, {"7,", 7}, {"1,2,3", 1}};
    for (auto& b : boxes) EXPECT_EQ(marginBoxValue(QString::fromUtf8(b.in)), b.out) << b.in;
}

TEST(ReportFrame, MarginsFileRoundTrip)
{
    Env env;
    const QString file = marginsFile();
    auto get = [&](const QString& sec, const char* key) {
        return ini::IniOkuYaz(QStringLiteral("GET"), file, sec, QString::fromLatin1(key));
    };
    // First run stores the own margins truncated, keeps them.
    Small a;
    a.run();
    EXPECT_EQ(a.leftAtRun, 250);
    EXPECT_EQ(get("AR_Deneme", "sol"), "4");
    EXPECT_EQ(get("AR_Deneme", "ust"), "8");
    EXPECT_EQ(get("AR_Deneme", "sag"), "4");
    EXPECT_EQ(get("AR_Deneme", "alt"), "8");
    // The second run applies them: shrinks once, by less than 1 mm.
    a.run();
    EXPECT_EQ(a.pageSettings().leftMargin, 226);
    EXPECT_EQ(a.pageSettings().topMargin, 453);
    // Left 0 with top 5 applies unchanged; 0/0 restores the own margins.
    RaporBosluguYaz("AR_Deneme", "sol", "0");
    RaporBosluguYaz("AR_Deneme", "ust", "5");
    Small b;
    b.run();
    EXPECT_EQ(b.pageSettings().leftMargin, 0);
    EXPECT_EQ(b.pageSettings().topMargin, MmTwip(5));
    RaporBosluguYaz("AR_Deneme", "ust", "0");
    Small c;
    c.run();
    EXPECT_EQ(c.pageSettings().leftMargin, 250);
    EXPECT_EQ(get("AR_Deneme", "sol"), "4");
    // Hand-edited huge values are clamped to half the paper; the file keeps them.
    RaporBosluguYaz("AR_Deneme", "sol", "900");
    Small d;
    d.run();
    EXPECT_EQ(d.pageSettings().leftMargin, 11906 / 2.0);
    EXPECT_EQ(get("AR_Deneme", "sol"), "900");
    // A Turkish section name and the 11385 print width.
    Small e(QStringLiteral("Ar_Devamsızlık_Defteri"));
    e.printWidth = 11385;
    e.run();
    EXPECT_EQ(e.pageSettings().rightMargin, 1);
    EXPECT_EQ(get("Ar_Devamsızlık_Defteri", "sag"), "4");
    EXPECT_EQ(RaporBosluklari().sag, 4);
}

// Margins a user typed as 0 (or anything under 5 mm) at the top and the
// bottom: full pages still print nothing within 5 mm of the paper's edge.
TEST(ReportFrame, StoredMarginsUnderFiveMillimetresPrintNothingNearTheEdge)
{
    Env env;
    const struct {
        const char* ust;
        const char* alt;
    } cases[] = {{"0", "0"}, {"1", "2"}, {"4", "0"}, {"0", "4"}};
    for (const auto& c : cases) {
        RaporBosluguYaz("AR_Deneme", "sol", "10");
        RaporBosluguYaz("AR_Deneme", "ust", QString::fromLatin1(c.ust));
        RaporBosluguYaz("AR_Deneme", "sag", "10");
        RaporBosluguYaz("AR_Deneme", "alt", QString::fromLatin1(c.alt));
        Small r;
        r.rows = 120;  // more than a page
        r.run();
        ASSERT_GE(r.pages().count(), 2) << c.ust << "/" << c.alt;
        const QRectF safe = QRectF(QPointF(0, 0), r.pages().page(0).sizeTw)
                                .adjusted(kUnprintableTw, kUnprintableTw, -kUnprintableTw, -kUnprintableTw);
        for (int i = 0; i < r.pages().count(); ++i)
            EXPECT_TRUE(safe.contains(drawnExtent(r.pages().page(i))))
                << c.ust << "/" << c.alt << " page " << i + 1;
        // The form still shows what the user stored.
        EXPECT_EQ(RaporBosluklari().ust, QString::fromLatin1(c.ust).toInt());
    }
}

// Margins a layout cannot narrow to are said when shown, and not again when
// the same values are then saved; other values too wide are said again.
TEST(ReportFrame, MarginsTooWideAreSaidOncePerSet)
{
    Env env;
    Small r;
    r.narrowestWidth = 9000;  // about 159 mm of the A4's 210
    r.run();
    MarginEditor ed(r);
    auto uyarilar = [&] {
        int n = 0;
        for (const auto& k : env.prompter.records()) n += k.title == u"Uyarı" ? 1 : 0;
        return n;
    };
    ed.show(Margins{30, 10, 30, 10});
    EXPECT_EQ(uyarilar(), 1);
    EXPECT_TRUE(env.prompter.last().text.contains(QStringLiteral("A4 kâğıtta"))) << qPrintable(env.prompter.last().text);
    EXPECT_TRUE(env.prompter.last().text.contains(QStringLiteral("en az 159 mm"))) << qPrintable(env.prompter.last().text);
    ed.save(Margins{30, 10, 30, 10});
    EXPECT_EQ(uyarilar(), 1);
    ed.save(Margins{35, 10, 30, 10});
    EXPECT_EQ(uyarilar(), 2);
    ed.show(Margins{10, 10, 10, 10});  // fits: nothing said
    EXPECT_EQ(uyarilar(), 2);
    ed.show(Margins{35, 10, 30, 10});  // too wide again after a set that fitted
    EXPECT_EQ(uyarilar(), 3);
    // A margin inside the strip printers cannot print: the room said is
    // counted off that strip, and the sentence says so.
    ed.show(Margins{0, 10, 60, 10});
    EXPECT_TRUE(env.prompter.last().text.contains(QStringLiteral("basamadığı 5 mm"))) << qPrintable(env.prompter.last().text);
}

TEST(ReportFrame, MarginEditorButtons)
{
    Env env;
    Small r;
    r.run();  // stores 4/8/4/8
    MarginEditor ed(r);
    EXPECT_EQ(ed.saved(), (Margins{4, 8, 4, 8}));
    int restarts = 0;
    QObject::connect(&r, &Report::restarted, [&] { ++restarts; });

    ed.show(Margins{10, 10, 10, 10});
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(r.leftAtRun, 567);
    ed.exit();  // Göster then Çıkış returns to the margins of opening
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(r.leftAtRun, MmTwip(4));

    MarginEditor ed2(r);
    ed2.save(Margins{12, 12, 12, 12});
    EXPECT_EQ(restarts, 3);
    ed2.exit();  // Kaydet then Çıkış keeps the new values without a restart
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(r.leftAtRun, MmTwip(12));

    // Typing 0 for left and top resets the layout to its own margins.
    MarginEditor ed3(r);
    ed3.show(Margins{0, 0, 3, 3});
    EXPECT_EQ(r.leftAtRun, 250);
}
