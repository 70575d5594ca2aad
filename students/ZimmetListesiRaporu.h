#pragma once
// The layout Act_Zimmet_Listesi "TESLİM EDİLEN MALZEME LİSTESİ": the items
// of the students ticked on the items screen, one group per student (boarding
// number, name, school number, then a line per item), on Letter paper. It
// reads the normal year file, where the items screen keeps them.

#include "platform/report/Report.h"

#include <QList>
#include <QVariantMap>
#include <QVector>

namespace db { class Database; }

namespace students {

// The rows of the layout: every item row of the students, by boarding
// number; students without items give no row.
QVector<QVariantMap> ZimmetRaporSatirlari(db::Database& v, const QList<qint64>& konaklikNolari);

class ZimmetListesiRaporu : public rpt::Report {
public:
    explicit ZimmetListesiRaporu(QList<qint64> konaklikNolari);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    QList<qint64> numaralar_;
    QVector<QVariantMap> satirlar_;
    int sira_ = 0;
};

}  // namespace students
