#pragma once
// "Act_AylikBekletmenListesi": the monthly belletmen list as an official
// letter. The page header carries the four letter-head lines, number,
// subject, date and district, the upper text (rich text, its fields filled
// in place) and the table's head; one detail row a day grows with its lines
// of names and is ruled on every side; the lower text prints as rich text
// in every page's footer. Paper: A4 or Letter, as the screen's paper list says.

#include "duty/AylikNobetListesi.h"
#include "platform/report/Report.h"

#include <QTextDocument>
#include <memory>
#include <vector>

namespace duty {

class AylikBelletmenListesiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Nöbetçi Öğretmen Listesi");
    // `ust` and `alt` as the screen's boxes hold them; the upper text's
    // fields are filled at the start of each run (`ayAdi`: the month's name).
    AylikBelletmenListesiRaporu(std::vector<GunSatiri> satirlar, const QTextDocument& ust, const QTextDocument& alt,
                                QString ayAdi, MektupAyarlari ayarlar, int kagitKodu);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    std::vector<GunSatiri> satirlar_;
    std::unique_ptr<QTextDocument> ust_, alt_;
    QString ayAdi_;
    MektupAyarlari ayarlar_;
    int kagit_;
    size_t sayac_ = 0;
};

}  // namespace duty
