// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// What the game tells its developers goes through its logging categories, quiet unless asked for.
#include <QLoggingCategory>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <set>

#include "BoxCatcher.h"
#include "ScratchFolder.h"
#include "window/GameWindow.h"

namespace {

// The categories of the messages written while it lives. A message handler is a plain function,
// so the record it fills is the test's one static.
class CategoryRecorder {
public:
    CategoryRecorder() { previous_ = qInstallMessageHandler(&record); }
    ~CategoryRecorder()
    {
        qInstallMessageHandler(previous_);
        seen().clear();
    }
    static std::set<std::string>& seen()
    {
        static std::set<std::string> categories;
        return categories;
    }

private:
    static void record(QtMsgType, const QMessageLogContext& context, const QString&)
    {
        seen().insert(context.category != nullptr ? context.category : "");
    }
    QtMessageHandler previous_;
};

// A failure box, a key and a settings file that cannot be written: each has something to say.
std::set<std::string> categoriesOfARun()
{
    ScratchFolder folder(ScratchFolder::Working{"x\r\n"});
    CategoryRecorder recorder;
    {
        BoxCatcher boxes;
        GameWindow form(QString::fromStdString(folder.root().string()) + QStringLiteral("/data/data.iso/settings"));
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.windowHandle(), Qt::Key_F1);
        QTest::keyClick(form.windowHandle(), Qt::Key_S);
        EXPECT_EQ(boxes.seen().size(), 1u);
    }
    std::set<std::string> ours;
    for (const std::string& category : CategoryRecorder::seen())
        if (category.rfind("tavlo.", 0) == 0)
            ours.insert(category);
    return ours;
}

TEST(Logging, QuietUnlessARuleAsks)
{
    EXPECT_TRUE(categoriesOfARun().empty());
    QLoggingCategory::setFilterRules(QStringLiteral("tavlo.*.debug=true"));
    const std::set<std::string> asked = categoriesOfARun();
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(asked, (std::set<std::string>{"tavlo.failures", "tavlo.keys", "tavlo.settings"}));
}

}  // namespace
