#pragma once
// Answering the modal student picker from a test: while one of these lives,
// each picker that opens is handed to `yanit` once the event loop runs it
// (`yanit` takes a student or closes it; a picker it leaves open is
// cancelled), and the pickers are counted.

#include "common/Frm_Ogr_Lst_Formu.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace studenttest {

class SeciciYaniti {
public:
    using Yanit = std::function<void(common::Frm_Ogr_Lst_Formu&)>;
    explicit SeciciYaniti(Yanit yanit = {}) : yanit_(std::move(yanit))
    {
        QObject::connect(&zaman_, &QTimer::timeout, [this] {
            auto* s = qobject_cast<common::Frm_Ogr_Lst_Formu*>(QApplication::activeModalWidget());
            if (!s || !s->isVisible()) return;
            ++acilan;
            basliklar << s->windowTitle();
            if (yanit_) yanit_(*s);
            if (s->isVisible()) s->Cmd_Iptal->click();
        });
        zaman_.start(5);
    }
    void yanitla(Yanit yanit) { yanit_ = std::move(yanit); }

    // Takes the student of boarding number `no` with "Tamam".
    static Yanit al(qint64 no)
    {
        return [no](common::Frm_Ogr_Lst_Formu& s) {
            grid::Grid& g = *s.vaSpread1->grid();
            for (int r = 1; r <= g.maxRows(); ++r)
                if (g.text(r, 1).trimmed() == QString::number(no)) {
                    g.setActiveCell(r, 1);
                    s.Cmd_Tamam->click();
                    return;
                }
        };
    }

    int acilan = 0;
    QStringList basliklar;

private:
    Yanit yanit_;
    QTimer zaman_;
};

}  // namespace studenttest
