#pragma once
// The test site's class, course and student pages (our own markup, carrying
// the element names the tool reads): the class list, the course, course
// teacher and elective pages, the student picture and attendance lists, the
// student search, the general page with its picture, the identity page and
// the guardian, mother and father pages, for two classes of two students.
//
// Fault switches: the next general page shows a wrong T.C. number in its
// header (until it is loaded again); the general page shows no picture.

#include "tests/support/LoopbackHttpServer.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace testsupport {

class SinifOgrenciSayfalari {
public:
    SinifOgrenciSayfalari();
    // The constants of these pages, appended to the site's own list.
    static QString sabitler(const QString& site);

    // The answer for a path behind the sign-in, or nullopt when it is not one of these.
    std::optional<CannedReply> yanit(const QString& yol, bool post, const QHash<QString, QString>& form);

    bool yanlisTc = false;       // the next general page names another T.C. number
    bool resimYok = false;       // the general page shows no picture
    // The colour each student's picture is filled with, by school number.
    static quint32 resimRengi(int okulNo);

private:
    int seciliOgrenci_ = -1;     // index into the students, after a search
};

}  // namespace testsupport
