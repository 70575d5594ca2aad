#pragma once
// What the walks through the screens share: the student fixture signed in
// with the month names filled and a scripted prompter, a picture of each
// screen and a PDF of each layout saved to the folder an environment
// variable names (nothing saved when it is unset), the messages the screens
// gave, and typing, picking and ticking as a user does.

#include "tests/platform/report/Golden.h"
#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/report/Report.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/support/KlavyeYazimi.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace documentstest {

class GezintiFixture : public BelgeFixture {
protected:
    // `klasorDegiskeni`: the environment variable naming the folder for the
    // pictures and PDFs.
    explicit GezintiFixture(const char* klasorDegiskeni) : klasorDegiskeni_(klasorDegiskeni) {}

    void SetUp() override
    {
        BelgeFixture::SetUp();
        core::oturum().adTablolariniDoldur();  // month names, as the program's start fills them
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
    }
    void TearDown() override
    {
        use_.reset();
        BelgeFixture::TearDown();
    }

    QString klasor() const { return qEnvironmentVariable(klasorDegiskeni_); }
    void resim(QWidget& w, const QString& ad) const
    {
        w.show();
        QCoreApplication::processEvents();
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull()) << qPrintable(ad);
        if (!klasor().isEmpty()) img.save(klasor() + u'/' + ad + QStringLiteral(".png"));
    }
    // Renders the layout's pages; saves them as a PDF when asked.
    int pdf(rpt::Report& r, const QString& ad) const
    {
        r.run();
        EXPECT_GT(r.pages().count(), 0) << qPrintable(ad);
        if (!klasor().isEmpty()) {
            EXPECT_EQ(goldens::pdf(r.pages(), klasor() + u'/' + ad + QStringLiteral(".pdf")), "");
        }
        return int(r.pages().count());
    }
    // What the screens said since the last call, printed when pictures are asked for.
    QStringList mesajlar(const char* nerede)
    {
        QStringList out;
        for (int i = gorulen_; i < p_.count(); ++i) out << p_.records().at(i).text;
        gorulen_ = p_.count();
        if (!klasor().isEmpty())
            for (const QString& m : out) std::printf("%s: %s\n", nerede, qPrintable(m));
        return out;
    }
    static void yaz(QWidget* kutu, const QString& metin) { testsupport::klavyeyleYaz(kutu, metin); }
    static void sec(QComboBox* c, const QString& metin) { testsupport::listedenSec(c, metin); }
    // Clicks one cell (by default the row's tick).
    static void tikla(grid::Grid& g, int satir, int kolon = 1)
    {
        grid::ClickEvent e;
        e.row = satir;
        e.col = kolon;
        emit g.clicked(&e);
    }
    // Clicks the tick of every row whose column holds the text; how many.
    static int tikla(grid::Grid& g, int kolon, const QString& metin, int tikKolonu = 1)
    {
        int n = 0;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.text(r, kolon).trimmed() == metin) {
                tikla(g, r, tikKolonu);
                ++n;
            }
        return n;
    }
    static int isaretli(const grid::Grid& g, int tikKolonu = 1)
    {
        int n = 0;
        for (int r = 1; r <= g.maxRows(); ++r) n += g.text(r, tikKolonu) == QLatin1String("1");
        return n;
    }

    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;

private:
    const char* klasorDegiskeni_;
    int gorulen_ = 0;
};

}  // namespace documentstest
