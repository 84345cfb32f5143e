// A fresh engine whose resources hold the translation files a test writes, listed in the
// build's Version resource (version 1.2.3), and a count of the translator's change notices.
#pragma once

#include <map>
#include <string>

#include "lib/diagnostics/build/Build.h"
#include "lib/events/Events.h"
#include "lib/translation/Translator.h"
#include "tests/lib/DevLog.h"
#include "tests/support/EngineFixture.h"

namespace wooltest {

class TranslationFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseOwnRuntimeFolder();
    }
    // Writes lang/<code>.txt for each entry and a Version resource listing them.
    void WriteLanguages(const std::map<std::string, std::string>& files) {
        std::string listed;
        for (const auto& [code, text] : files) {
            WriteResource("resources/lang/" + code + ".txt", text);
            listed += (listed.empty() ? "\"lang/" : ", \"lang/") + code + "\"";
        }
        WriteResource("resources/Version.json",
                      R"({"Major": "1", "Minor": "2", "Revision": "3", "Resources": [)" + listed + "]}");
        lib::Build::Reset();
    }
    int CountLanguageChanges() {
        if (!counting_) {
            lib::Events::Listen(lib::Translator::EVENT_LANGUAGE_CHANGED, lib::Action::Of([this] { ++changes_; }), false);
            counting_ = true;
        }
        return changes_;
    }
    static std::string Log() { return DevLog(); }
    static int LogCount(const std::string& text) { return DevLogCount(text); }

private:
    int changes_ = 0;
    bool counting_ = false;
};

}  // namespace wooltest
