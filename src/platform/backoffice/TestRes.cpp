/*
 * Ties four buttons to timed trials and adds a line to a label for each result. A trial sets
 * started_ through Restart, does its work and reads Milliseconds for its report. The trials share
 * that one start time, so they are meant to be run one after another.
 */
#include "platform/backoffice/TestRes.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/controls/Button.h"
#include "engine/core/Log.h"
#include "engine/data/JsonFields.h"
#include "engine/ui/Label.h"
#include "framework/core/ZLogger.h"
#include "framework/resources/ResMgr.h"
#include "framework/tables/ConfigsMgr.h"
#include "platform/backoffice/AtlasConf.h"

namespace bellhop {

void TestRes::Start() {
    const auto bind = [this](std::string_view path, auto action) {
        node().Require<Button>(path)->onClick.Add({this, action});
    };
    bind("buttons/btnInit", &TestRes::InitRes);
    bind("buttons/btnJson", [this] { Convert("Assets/JsonDatas/AtlasDatas.json", ConvertJson); });
    bind("buttons/btnCsv", [this] { Convert("Data/atlasconf.csv", ConvertCSV); });
    bind("buttons/btnFormat", [this] {
        Restart();
        NewCreat();
        const std::size_t texts = GetLanguage();
        Report(fmt::format("格式化 {} 条文字：{:.2f}ms", texts, Milliseconds()));
    });
}

// The clock starts before the request and is read in OnInitRes, so the wait for the assets counts
// here, unlike in Convert.
void TestRes::InitRes() {
    Restart();
    ResMgr::Instance().LoadAssetWithLabel<TextAsset>("config", {}, {this, &TestRes::OnInitRes});
}

void TestRes::OnInitRes() {
    // The cast cuts off the fraction: 12.9 is shown as 12.
    const std::string line = fmt::format("资源文件初始化时间：{0}ms", static_cast<int>(Milliseconds()));
    // As an error, so that it shows in every environment.
    ZLogger::LogError(line);
    Report(line);
}

void TestRes::Convert(const std::string& address, std::size_t (*convert)(const TextAsset&)) {
    const auto arrived = [this, convert](const std::shared_ptr<const TextAsset>& asset) {
        if (asset) {
            // Restarted only once the asset is there, so the time covers the conversion and not
            // the loading. An asset that did not arrive reports nothing.
            Restart();
            const std::size_t entries = convert(*asset);
            Report(fmt::format("{}：{} 条，{:.2f}ms", asset->name, entries, Milliseconds()));
        }
    };
    ResMgr::Instance().LoadAssetAsync<TextAsset>(address, {this, arrived});
}

std::size_t TestRes::ConvertJson(const TextAsset& textAsset) {
    const auto index = JsonFields::ParseObject(textAsset.text);
    // Text that is no JSON object and an object without "datas" both count as 0 entries.
    return index && index->contains("datas") ? index->at("datas").size() : 0;
}

std::size_t TestRes::ConvertCSV(const TextAsset& textAsset) {
    // The parser is given only the table's name, so the text has to be registered under that name
    // first.
    ConfigsMgr::Instance().AddTextAsset(textAsset.name, textAsset.text);
    return TableParser::Parse<AtlasConf>(textAsset.name).size();
}

std::size_t TestRes::GetLanguage() {
    constexpr int kRounds = 10000;
    std::vector<std::string> texts;
    for (int round = 0; round < kRounds; ++round) {
        // The texts are kept, so the time includes the growth of the vector as well as the
        // formatting.
        texts.push_back(fmt::format(fmt::runtime("第{0}关"), round));
    }
    return texts.size();
}

void TestRes::NewCreat() {
    Log::Info("False");
}

double TestRes::Milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
}

void TestRes::Report(const std::string& line) const {
    Label& log = *node().Require<Label>("txtResult");
    log.SetText(log.Text() + line + '\n');
}

}  // namespace bellhop
