#pragma once
// The host on Android: static methods of the host's Java classes, called through the JNI, and the
// game's native methods registered under the host's bridge class. The desktop build has it too,
// against the JDK's JNI, so it is tested with an in-process JVM.
#include <jni.h>

#include <string>

#include "host/Host.h"

class JniHost : public Host {
public:
    // The Java classes behind each HostClass (slash-separated names), and the bridge class.
    struct ClassNames {
        std::string mainActivity, engineActivity, analytics, bridge;
    };
    static ClassNames hostClassNames();

    explicit JniHost(JavaVM* vm, ClassNames names = hostClassNames());
    // Any thread may call: one the VM does not know is attached for the rest of its life.
    bool callStatic(HostClass cls, const std::string& method, const std::string& signature,
                    const std::vector<std::string>& args) override;

    // Makes a JniHost the current host and registers the native methods. Call it on a thread whose
    // class loader sees the host's classes (the library's load on Android). False when the bridge
    // class or its methods are missing; the calls out still work.
    static bool install(JavaVM* vm, JNIEnv* env, ClassNames names = hostClassNames());
    static bool registerNatives(JNIEnv* env, const std::string& bridgeClass);

private:
    JNIEnv* env() const;
    const std::string& className(HostClass cls) const;

    JavaVM* _vm;
    ClassNames _names;
};
