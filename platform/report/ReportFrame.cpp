#include "platform/report/ReportFrame.h"

#include "platform/report/Exporters.h"
#include "platform/report/ReportMargins.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/Prompter.h"
#include "platform/sys/SavedFiles.h"
#include "platform/text/TurkishText.h"

#include <QDir>
#include <QFileInfo>

namespace rpt {

FrameHooks& frameHooks()
{
    static FrameHooks hooks;
    return hooks;
}

void RaporAraclariniAyarla(Report& report)
{
    Toolbar& tb = report.toolbar();
    if (tb.count() > 21)
        return;
    report.zoom = -1;
    tb.font = FontSpec{QStringLiteral("Arial"), 8};
    if (Tool* t = tb.tool(2)) t->caption = QStringLiteral("&Yazdır");
    if (Tool* t = tb.tool(19)) t->visible = false;
    if (Tool* t = tb.tool(20)) t->visible = false;
    const struct {
        const char16_t* caption;
        int icon;
    } added[] = {{u"&Durdur", 103}, {u"&Word", 102}, {u"&Excel", 101}, {u"&Pdf", 0}, {u"NORMAL", 104}, {u"&Sayfa Ayarları", 0}};
    for (const auto& a : added) {
        const int i = tb.add(QString::fromUtf16(a.caption));
        if (a.icon) tb.addIcon(i, a.icon);
    }
    const struct {
        int index;
        const char16_t* tip;
    } tips[] = {{2, u"Yazıcı'ya Gönder"}, {4, u"Kopyala"},      {6, u"Bul"},         {8, u"Tek Sayfa"},
                {9, u"Çoklu Sayfa"},      {11, u"Uzaklaştır"},  {12, u"Yakınlaştır"}, {13, u"Yakınlaştırma"},
                {15, u"Sayfa Geri"},      {16, u"Sayfa İleri"}, {17, u"Sayfa No"},    {21, u"İşlemi Durdur"},
                {22, u"Word'e aktar"},    {23, u"Excel'e aktar"}, {24, u"PDF'e aktar"}, {25, u"YAZICI KALİTESİ: Normal"},
                {26, u"Listenin boşluk ayarları"}};
    for (const auto& t : tips)
        if (Tool* tool = tb.tool(t.index)) tool->tooltip = QString::fromUtf16(t.tip);
    // A missing printer is told when the user prints to paper, not here: a
    // preview needs none.
    report.printer().printQuality = -2;
    report.printer().renderMode = 1;
    ++tb.revision;
}

void prepareShowing(Report& report)
{
    Toolbar& tb = report.toolbar();
    if (tb.count() > 25) {
        Tool& stop = tb[21];
        if (stop.caption == u"&Kapat") {
            stop.caption = QStringLiteral("&Durdur");
            stop.tooltip = QStringLiteral("İşlemi Durdur");
        }
        Tool& quality = tb[25];
        if (text::turkishUpper(quality.caption) == u"KOYU") {
            quality.caption = QStringLiteral("NORMAL");
            quality.selected = false;
            quality.tooltip = QStringLiteral("YAZICI KALİTESİ: Normal");
        }
        ++tb.revision;
    }
    YaziciKalitesi(QStringLiteral("NORMAL"), report);
}

void YaziciKalitesi(const QString& quality, Report& report)
{
    const QString q = text::turkishUpper(quality);
    if (q == u"NORMAL") report.printer().printQuality = -2;
    else if (q == u"KOYU") report.printer().printQuality = -4;
}

void RaporAracTiklandi(Report& report, Tool& tool, const QString& exportTitle)
{
    const QString c = tool.caption;
    const QString upper = text::turkishUpper(c);
    if (c == u"&Sayfa Ayarları") {
        if (frameHooks().openMarginForm) frameHooks().openMarginForm(report);
    } else if (c == u"&Kapat") {
        report.unload();
    } else if (c == u"&Durdur") {
        report.stop();
        tool.caption = QStringLiteral("&Kapat");
        tool.tooltip = kStoppedTooltip;
    } else if (upper == u"KOYU") {
        tool.caption = QStringLiteral("NORMAL");
        tool.selected = false;
        tool.tooltip = QStringLiteral("YAZICI KALİTESİ: Normal");
        YaziciKalitesi(QStringLiteral("NORMAL"), report);
    } else if (upper == u"NORMAL") {
        tool.caption = QStringLiteral("KOYU");
        tool.selected = true;
        tool.tooltip = QStringLiteral("YAZICI KALİTESİ: Koyu");
        YaziciKalitesi(QStringLiteral("KOYU"), report);
    } else if (c == u"&Excel" || c == u"&Word" || c == u"&Pdf") {
        RaporDisaAktar(c, report, exportTitle);
    }
    ++report.toolbar().revision;
}

QString DosyaAdiDuzelt(const QString& s)
{
    QString out = s;
    out.remove(QLatin1Char('_'));
    static const char16_t from[] = u"ıçöğüş";
    static const char16_t to[] = u"icogus";
    for (int i = 0; i < 6; ++i)
        out.replace(QChar(from[i]), QChar(to[i]));
    return out;
}

ExportOutcome RaporDisaAktar(const QString& caption, Report& report, const QString& exportTitle, QString* writtenPath)
{
    enum class Kind { Word, Excel, Pdf } kind;
    QString filter, suffix;
    if (caption == u"&Word") { kind = Kind::Word; filter = QStringLiteral("Word (*.doc)"); suffix = QStringLiteral("doc"); }
    else if (caption == u"&Excel") { kind = Kind::Excel; filter = QStringLiteral("Excel (*.xlsx)"); suffix = QStringLiteral("xlsx"); }
    else if (caption == u"&Pdf") { kind = Kind::Pdf; filter = QStringLiteral("Pdf (*.pdf)"); suffix = QStringLiteral("pdf"); }
    else return ExportOutcome::NotAnExport;

    // No page made yet (the run has not reached its first page, or the
    // report found nothing to print): a file would hold nothing, yet the
    // export would be taken for done.
    if (report.pages().count() == 0) {
        sys::msgBox(kNoPagesText, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"));
        return ExportOutcome::Refused;
    }
    // While the run goes on the file would lack the pages still to come, and
    // nothing would tell. A run the user stopped exports what it made.
    if (report.isRunning()) {
        sys::msgBox(kStillRunningText, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"));
        return ExportOutcome::Refused;
    }

    // The dialog opens where the user saves (the folder of the last save,
    // else the documents folder). Only the name made of the title is cleaned
    // of Turkish letters: a folder cleaned along with it would not exist.
    const QString folder = sys::saveFolder();
    const QString proposed = folder + QLatin1Char('/') + DosyaAdiDuzelt(exportTitle);
    if (proposed.size() > 255)
        return ExportOutcome::Refused;  // silently, as the dialog refuses it
    sys::FileRequest req;
    req.title = QStringLiteral("Rapor Kayıt");
    req.filters = QStringList{filter};
    // The question comes below, once the extension is on the name, so a file
    // chosen in the dialog and a proposed name completed here are asked alike.
    req.confirmOverwrite = false;
    req.folder = folder;
    req.fileName = proposed;
    const sys::FileChoice choice = sys::prompter().saveFile(req);
    if (!choice.accepted())
        return ExportOutcome::Cancelled;
    // A Word export may also be named .rtf, which is what it writes.
    const QString path = choice.pathWithSuffix(suffix, kind == Kind::Word ? QStringLiteral("rtf") : QString());
    sys::noteSaveFolder(path);
    if (QFileInfo::exists(path) &&
        sys::msgBox(QStringLiteral("%1 zaten var. Üzerine yazılsın mı?").arg(QDir::toNativeSeparators(path)),
                    sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, req.title) != sys::vbYes)
        return ExportOutcome::Cancelled;
    if (writtenPath) *writtenPath = path;

    QString err;
    switch (kind) {
    case Kind::Word: err = writeRtf(report.pages(), path); break;
    case Kind::Excel: err = writeXlsx(report.pages(), path); break;
    case Kind::Pdf: err = writePdf(report.pages(), path, ExportInfo{exportTitle}); break;
    }
    if (!err.isEmpty()) {
        sys::msgBox(QStringLiteral("%1 Nolu hata oluştu Word veya Excel bulunamıyor").arg(fileErrorNumber(path)),
                    sys::vbOKOnly | sys::vbCritical, QStringLiteral("Uyarı"));
        return ExportOutcome::Failed;
    }
    // No reader for the format: the file stays, and the user is told where.
    sys::openSavedFile(path);
    return ExportOutcome::Written;
}

}  // namespace rpt
