#pragma once
// The yearly attendance sheets "ardevamsiz" (357 mm x 11 in, four sheets a
// page) and "ardevamsizA4" (A4 landscape, three a page): one sheet per
// ticked student with the codes of every day from September to June, the
// month totals by kind, the yearly totals with the carried-over absences and
// the absence-warning dates. Each class begins a new page and the page
// header names the class of the page's first sheet. The layout only reads
// the year file it is given.

#include "platform/db/Database.h"
#include "platform/report/Report.h"

#include <QStringList>
#include <vector>

namespace attendance {

// A row of the screen's student grid.
struct DefterOgrencisi {
    bool secili = true;
    qint64 no = 0;
    QString ad, soyad, sinif;
};

class DevamDefteriRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Devam_devamsizlik_defteri");

    // `ayAdlari`: the ten month names (September .. June); `listeTarihi` as typed.
    DevamDefteriRaporu(db::Database yil, std::vector<DefterOgrencisi> ogrenciler, bool a4, QStringList ayAdlari,
                       QString listeTarihi);

    // Sheets a page of each paper.
    static int sayfaBasinaSayfa(bool a4) { return a4 ? 3 : 4; }
    // The class each page header names: every class (a change of class in
    // list order) starts a page and fills ceil(n / perPage) pages.
    static QStringList SayfaSiniflari(const std::vector<DefterOgrencisi>& ogrenciler, int sayfaBasina);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    void setText(const QString& ad, const QString& metin);

    db::Database yil_;
    std::vector<DefterOgrencisi> ogrenciler_;
    bool a4_;
    QStringList ayAdlari_;
    QString listeTarihi_;
    QStringList sayfaSiniflari_;
    size_t sonraki_ = 0;
    int sayfa_ = 0;
    QString sonSinif_;
    bool ilk_ = true;
};

}  // namespace attendance
