/*
 * Checks the path from table text to typed rows: splitting the text, reading columns into fields,
 * looking rows up by key, and the text and word tables built on that. Errors are taken from the
 * log after a step, so the next check sees only its own.
 */
#include "framework/core/GameStartConfigs.h"
#include "framework/text/SensitiveWordsConfMgr.h"
#include "framework/text/StringConfMgr.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using TablesTest = FrameworkTest;

TEST_F(TablesTest, TheDialect) {
    using Rows = std::vector<std::vector<std::string>>;
    // The flag says whether an error is expected because rows are lost. Only \r\n ends a row, so a
    // lone \r or \n stays in the value, and a last row without \r\n is dropped. An empty line ends
    // the table: harmless at its end, but in the middle it loses the 2. Doubled quotes are kept
    // doubled.
    const std::tuple<const char*, Rows, bool> cases[] = {
        {"1,\"a,b\",c\r\n,\r\n", {{"1", "a,b", "c"}, {"", ""}}, false},
        {"\"say \"\"hi\"\"\",a\"b\r\n", {{"say \"\"hi\"\"", "a\"b"}}, false},
        {"\"a\r\nb\"\r\n\"c\"\r\nd\re\nf\r\n", {{"a\r\nb"}, {"c"}, {"d\re\nf"}}, false},
        {"\xEF\xBB\xBFx\r\n\r\n", {{"x"}}, false},
        {"1\r\n\r\n2\r\n", {{"1"}}, true},
        {"1\r\n2", {{"1"}}, true},
        {"1\n2\n", {}, true},
        {"1\r\n\"open\r\n", {{"1"}}, true},
    };
    for (const auto& [text, expected, losesRows] : cases) {
        Rows rows;
        for (const BaseTable& row : TableParser::ReadRows("t", text)) {
            rows.push_back(row.values);
        }
        EXPECT_EQ(rows, expected) << text;
        EXPECT_EQ(!log.TakeErrors().empty(), losesRows) << text;
    }
}

struct SampleConf {
    int id = 0;
    std::string name;
    bool flag = false;
    std::vector<float> times;
    std::vector<std::vector<int>> groups;
    std::vector<Vec2> points;

    // The order of the arguments is the order of the columns. For groups, "|" splits the outer
    // list and "-" the inner, so 1-2|3 becomes {{1, 2}, {3}}.
    void SetProperty(TableRow& row) { row.Read(id, Localized{name}, flag, times, Separated{groups, "|-"}, points); }
};

struct SampleConfMgr : TableManager<SampleConf, SampleConfMgr> {
    std::string_view TableName() const override { return "sample"; }
};

TEST_F(TablesTest, RowsTakeTheirColumnsAndTheFirstOfAKeyWins) {
    GameStartConfigs::Instance().envVersion = "develop";
    SetTable("string", {"7,铃铛,bell"});
    // Row 2 comes first, so key 1 sits at index 1, and the bare "1" at the end must not replace
    // it. The third number of the point 3,4,0 is ignored.
    SetTable("sample", {"2", R"(1,7,2,"0.5,2",1-2|3,"1,2;3,4,0")", "1"});
    const SampleConf* row = SampleConfMgr::Instance().GetModel(1);
    ASSERT_EQ(row, &SampleConfMgr::Instance().GetAllModel()[1]);
    EXPECT_EQ(row->name, "铃铛");
    EXPECT_TRUE(row->flag);
    EXPECT_THAT(row->times, ElementsAre(0.5F, 2));
    EXPECT_THAT(row->groups, ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
    EXPECT_THAT(row->points, ElementsAre(Vec2{1, 2}, Vec2{3, 4}));

    EXPECT_EQ(SampleConfMgr::Instance().GetModel(3), nullptr);
    EXPECT_TRUE(log.Contains("没有找到sample的3"));
}

TEST_F(TablesTest, FaultsAreReportedWithTheirPlaceAndSpareTheRest) {
    SetTable("string", {});
    // The quoted line break adds no row, so the second record is still row 3. One bad part empties
    // its whole list: "1,x" leaves no times, not {1}.
    SetTable("sample", {"1,,\"two\r\nlines\"", R"(2,404,,"1,x",5,,extra)"});
    const std::vector<SampleConf> rows = TableParser::Parse<SampleConf>("sample");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(R"(sample.csv, row 3, column 2: "404")"),
                                              HasSubstr(R"(sample.csv, row 3, column 4: "1,x")"),
                                              HasSubstr(R"(sample.csv, row 3, column 7: "extra")")));
    EXPECT_THAT(rows.at(1).times, testing::IsEmpty());
    EXPECT_THAT(rows.at(1).groups, ElementsAre(ElementsAre(5)));

    // Parse has already read this table, and the manager no longer finds it.
    EXPECT_EQ(SampleConfMgr::Instance().GetModel(1), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("sample not found."));
}

TEST_F(TablesTest, TextsAreUnescapedAndFilled) {
    SetTable("string", {R"(1,a\nb\u94c3\\n\.\u12,)", "2,{1}/{0},"});
    EXPECT_EQ(StringConfMgr::GetLanguage(1), "a\nb铃\\n.u12");
    EXPECT_EQ(StringConfMgr::GetLanguage(2, 5, "金"), "金/5");
    EXPECT_EQ(StringConfMgr::GetLanguage(3, 5), "");
    // With too few arguments the text stays unfilled and an error names its id; the unknown id 3
    // above logs none.
    EXPECT_EQ(StringConfMgr::GetLanguage(2, 5), "{1}/{0}");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("string.csv, id 2")));
}

TEST_F(TablesTest, TheShieldFindsWordsInsideANameByExactCase) {
    SetTable("shield", {"zz", "ab"});
    EXPECT_TRUE(SensitiveWordsConfMgr::Instance().HasSensitiveWords("xaby"));
    EXPECT_FALSE(SensitiveWordsConfMgr::Instance().HasSensitiveWords("xABy"));
}

}  // namespace
}  // namespace bellhop
