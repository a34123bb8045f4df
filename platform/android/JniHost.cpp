/*
 * Carries calls between the game and the host's Java classes in both directions. A call out has
 * its signature text checked first; then the thread's JNIEnv is found, attaching the thread if
 * needed, the class and method are looked up by name, and the arguments become Java strings. Calls
 * in arrive at three small native functions, which registerNatives binds to the bridge class and
 * which pass them on to NativeBridge. install sets up both directions, making the host current
 * before it binds the natives.
 */
#include "JniHost.h"

#include <algorithm>

#include "host/HostNames.h"
#include "host/NativeBridge.h"
#include "engine.h"

namespace {

// Detaches a thread we attached when it ends, so the VM does not keep a dead thread.
struct Attachment {
    // Stays null on a thread the VM already knew, so only threads that env() attached are
    // detached.
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local Attachment attachment;

// The game passes only strings and never reads an answer: the parameters must all be strings and
// the result void or an object, which is dropped.
bool callableWith(const std::string& signature, size_t stringArgs, bool& returnsObject) {
    static const std::string kString = "Ljava/lang/String;";
    if (signature.empty() || signature[0] != '(') return false;
    size_t p = 1;
    // p moves on only after a full match, so it never passes the end of the text. With one string,
    // "(Ljava/lang/String;)V" is compared at 1, p becomes 1 + 18 = 19, and ')' must stand there.
    for (size_t i = 0; i < stringArgs; ++i, p += kString.size())
        if (signature.compare(p, kString.size(), kString) != 0) return false;
    if (p >= signature.size() || signature[p] != ')') return false;
    std::string result = signature.substr(p + 1);
    // The result type picks the JNI call later on, so a primitive such as "I" is refused: neither
    // the void nor the object call fits it.
    returnsObject = result.size() > 1 && (result[0] == 'L' || result[0] == '[');
    return result == "V" || returnsObject;
}

std::string javaString(JNIEnv* env, jstring s) {
    if (!s) return "";
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) return "";
    // Copied before the release, after which the VM's characters may no longer be read.
    std::string out = chars;
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

void JNICALL nativeScaleMyView(JNIEnv* env, jclass, jstring text) { NativeBridge::ScaleMyView(javaString(env, text)); }
void JNICALL nativeAdAvailable(JNIEnv*, jclass) { NativeBridge::isAdColonyAdAvailable(); }
void JNICALL nativeVideoShown(JNIEnv*, jclass) { NativeBridge::AdColonyVideoShown(); }

}  // namespace

JniHost::ClassNames JniHost::hostClassNames() {
    // Filled by position: the order must follow the fields of ClassNames.
    return {HostNames::MainActivity, HostNames::EngineActivity, HostNames::Analytics, HostNames::Bridge};
}

JniHost::JniHost(JavaVM* vm, ClassNames names) : _vm(vm), _names(std::move(names)) {}

const std::string& JniHost::className(HostClass cls) const {
    switch (cls) {
        case HostClass::EngineActivity:
            return _names.engineActivity;
        case HostClass::Analytics:
            return _names.analytics;
        case HostClass::MainActivity:
            break;
    }
    // Also the answer for a value that no case names.
    return _names.mainActivity;
}

JNIEnv* JniHost::env() const {
    JNIEnv* env = nullptr;
    jint got = _vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_OK) return env;
#ifdef __ANDROID__
    // A daemon thread does not hold up the VM's shutdown. A GetEnv failure other than
    // JNI_EDETACHED is passed through, to be logged below.
    jint attached = got == JNI_EDETACHED ? _vm->AttachCurrentThreadAsDaemon(&env, nullptr) : got;
#else
    jint attached =
        got == JNI_EDETACHED ? _vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) : got;
#endif
    if (attached != JNI_OK) {
        engine::log("host: this thread cannot reach the Java VM (%d)", static_cast<int>(attached));
        return nullptr;
    }
    attachment.vm = _vm;
    return env;
}

bool JniHost::callStatic(HostClass cls, const std::string& method, const std::string& signature,
                         const std::vector<std::string>& args) {
    bool returnsObject = false;
    // Checked before any JNI call, because the VM reads as many arguments as the signature names
    // and cannot know how many the array holds.
    if (!callableWith(signature, args.size(), returnsObject)) {
        engine::log("host: %s %s skipped: the game passes %zu strings and reads no answer", method.c_str(),
                    signature.c_str(), args.size());
        return false;
    }
    JNIEnv* e = env();
    if (!e) return false;
    jclass c = e->FindClass(className(cls).c_str());
    if (!c) {
        // A failed lookup leaves an exception pending, and few JNI calls are allowed until it is
        // cleared.
        e->ExceptionClear();
        return false;
    }
    jmethodID m = e->GetStaticMethodID(c, method.c_str(), signature.c_str());
    if (!m) {
        e->ExceptionClear();
        e->DeleteLocalRef(c);
        return false;
    }
    // One slot at least, so data() points at something without arguments too. The slots start as
    // null, which tells the release loop below which strings were made.
    std::vector<jvalue> values(std::max<size_t>(args.size(), 1));
    bool made = true;
    for (size_t i = 0; i < args.size() && made; ++i) {
        values[i].l = e->NewStringUTF(args[i].c_str());
        made = values[i].l != nullptr;
    }
    if (made) {
        if (returnsObject) {
            jobject result = e->CallStaticObjectMethodA(c, m, values.data());
            if (result) e->DeleteLocalRef(result);
        } else {
            e->CallStaticVoidMethodA(c, m, values.data());
        }
    }
    // A host method that throws must not leave its exception for the next JNI call to trip over.
    if (e->ExceptionCheck()) {
        e->ExceptionClear();
        if (made)
            engine::log("host: %s threw an exception; skipped", method.c_str());
        else
            engine::log("host: %s skipped, its strings could not be made", method.c_str());
    }
    // Released by hand: a thread attached from native code has no Java caller to return to, so its
    // local references would pile up until it detaches.
    for (size_t i = 0; i < args.size(); ++i)
        if (values[i].l) e->DeleteLocalRef(values[i].l);
    e->DeleteLocalRef(c);
    return true;
}

bool JniHost::registerNatives(JNIEnv* env, const std::string& bridgeClass) {
    static const JNINativeMethod methods[] = {
        {const_cast<char*>("ScaleMyView"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(nativeScaleMyView)},
        {const_cast<char*>("isAdColonyAdAvailable"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(nativeAdAvailable)},
        {const_cast<char*>("AdColonyVideoShown"), const_cast<char*>("()V"), reinterpret_cast<void*>(nativeVideoShown)},
    };
    jclass c = env->FindClass(bridgeClass.c_str());
    if (!c) {
        env->ExceptionClear();
        engine::log("host: no class %s; the host cannot call the game", bridgeClass.c_str());
        return false;
    }
    bool ok = env->RegisterNatives(c, methods, sizeof methods / sizeof methods[0]) == JNI_OK;
    if (!ok) {
        env->ExceptionClear();
        engine::log("host: %s does not declare the game's native methods", bridgeClass.c_str());
    }
    env->DeleteLocalRef(c);
    return ok;
}

bool JniHost::install(JavaVM* vm, JNIEnv* env, ClassNames names) {
    // Copied first, since the next line moves names away.
    std::string bridge = names.bridge;
    Host::setCurrent(std::make_unique<JniHost>(vm, std::move(names)));
    return registerNatives(env, bridge);
}
