/*
 * Runs ThreadMain on its own thread and tracks it with an atomic flag, which the owner polls
 * through IsEnd.
 */
#include "core/system/QelThreadBase.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

using engine::Log;

namespace QelEngineBase {

void QelThreadBase::RequireIdle() const {
    // A finished thread stays joinable until it is joined, so this also rejects a run that has
    // ended but was not collected.
    if (m_Thread.joinable()) throw std::logic_error("前回のスレッド処理が終わっていません");
}

void QelThreadBase::Begin() {
    RequireIdle();
    // Set before the thread starts; otherwise a quick run could clear it first and IsEnd would
    // stay false.
    m_Running = true;
    m_CancelRequest = false;
    m_Thread = std::thread(&QelThreadBase::Run, this);
}

bool QelThreadBase::IsEnd() {
    if (m_Running) return false;
    Join();
    return true;
}

void QelThreadBase::Join() {
    if (m_Thread.joinable()) m_Thread.join();
}

void QelThreadBase::Run() {
    try {
        ThreadMain();
    } catch (const std::exception& error) {
        ReportFailure(error.what(), engine::FullNameOf(typeid(error)));
    } catch (...) {
        ReportFailure("unknown exception", "");
    }
    m_Running = false;
}

void QelThreadBase::ReportFailure(std::string_view message, std::string_view source) const {
    Log::Error("[{}] スレッド実行中にエラーが発生しました : {}", m_ThreadName, message);
    Log::Error("[{}] : {}", m_ThreadName, source);
    // The stack trace's line: an exception carries none.
    Log::Error("[{}] : ", m_ThreadName);
}

}  // namespace QelEngineBase
