#pragma once

#include <chrono>
#include <string>

#include "engine/scene/Component.h"

namespace bellhop {

struct TextAsset;

/// A development scene that times the asset system and the readers of tables, JSON and format texts.
class TestRes : public Component {
public:
    void InitRes();
    /// These answer how many entries they have read.
    static std::size_t ConvertJson(const TextAsset& textAsset);
    static std::size_t ConvertCSV(const TextAsset& textAsset);
    static std::size_t GetLanguage();
    static void NewCreat();

protected:
    void Start() override;

private:
    void OnInitRes();
    void Convert(const std::string& address, std::size_t (*convert)(const TextAsset&));
    void Restart() { started_ = std::chrono::steady_clock::now(); }
    double Milliseconds() const;
    void Report(const std::string& line) const;

    std::chrono::steady_clock::time_point started_;
};

}  // namespace bellhop
