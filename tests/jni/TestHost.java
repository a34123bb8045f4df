// A stand-in for the game's Java host: the same classes, methods and signatures, each call written
// down. The arguments and results handed across are watched through weak references, so the test
// can tell whether the native side let go of its references.
package com.plumora.sorvane;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

public final class TestHost {
    private static final List<String> calls = new ArrayList<>();
    private static final List<WeakReference<Object>> handedOver = new ArrayList<>();
    static boolean throwNext = false;

    static synchronized void record(String call, Object handed) {
        calls.add(call + " @" + Thread.currentThread().getName());
        if (handed != null) handedOver.add(new WeakReference<>(handed));
        if (throwNext) {
            throwNext = false;
            throw new IllegalStateException("host failure on " + call);
        }
    }

    // "method args @thread" for each call so far; the list is emptied.
    public static synchronized String[] takeCalls() {
        String[] out = calls.toArray(new String[0]);
        calls.clear();
        return out;
    }

    public static synchronized void throwOnNextCall() { throwNext = true; }

    // How many of the strings and objects handed across are still reachable after a collection.
    public static int stillReachable() throws InterruptedException {
        for (int i = 0; i < 5; ++i) {
            System.gc();
            Thread.sleep(20);
        }
        synchronized (TestHost.class) {
            int n = 0;
            for (WeakReference<Object> w : handedOver)
                if (w.get() != null) ++n;
            return n;
        }
    }

    public static synchronized int handedOverCount() { return handedOver.size(); }

    // Calls the game's native methods from a Java thread of its own, as the real host does.
    public static void callGameFromHostThread(String scale) throws InterruptedException {
        Thread t = new Thread(() -> {
            NativeBridge.ScaleMyView(scale);
            NativeBridge.isAdColonyAdAvailable();
            NativeBridge.AdColonyVideoShown();
        }, "host-ui");
        t.start();
        t.join();
    }
}

class SorvaneActivity {
    private static SorvaneActivity fresh(String call) {
        SorvaneActivity a = new SorvaneActivity();
        TestHost.record(call, a);
        return a;
    }
    static SorvaneActivity showMore() { return fresh("showMore"); }
    static SorvaneActivity hideMore() { return fresh("hideMore"); }
    static SorvaneActivity mainScreenTrue() { return fresh("mainScreenTrue"); }
    static SorvaneActivity mainScreenFalse() { return fresh("mainScreenFalse"); }
    static SorvaneActivity getInstance() { return fresh("getInstance"); }
    static void call_multilang(String code) { TestHost.record("call_multilang " + code, code); }
}

class EngineActivity {
    static void showInterstitialAd() { TestHost.record("showInterstitialAd", null); }
}

class Analytics {
    static void setTrackerWithTrackingId(String id) { TestHost.record("setTrackerWithTrackingId " + id, id); }
    static void sendScreen(String name) { TestHost.record("sendScreen " + name, name); }
}

class NativeBridge {
    static native void ScaleMyView(String share);
    static native void isAdColonyAdAvailable();
    static native void AdColonyVideoShown();
}
