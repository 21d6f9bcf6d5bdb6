package com.zephyrinestudio.quorimbel;

import java.util.ArrayList;
import java.util.List;

/** What the tests' host saw and how it answers, shared by both host classes. */
public final class HostRecorder {
    private static final List<String> calls = new ArrayList<>();
    private static float scaleLevel = 1.0f;
    private static String throwingMethod = "";

    private HostRecorder() {}

    /** Records a call of the host method; throws when the test asked it to. */
    static synchronized void record(String method) {
        calls.add(method);
        if (method.equals(throwingMethod)) {
            throw new IllegalStateException("test host: " + method + " fails");
        }
    }

    static synchronized float scaleLevel() {
        return scaleLevel;
    }

    public static synchronized String[] calls() {
        return calls.toArray(new String[0]);
    }

    public static synchronized void reset() {
        calls.clear();
        scaleLevel = 1.0f;
        throwingMethod = "";
    }

    public static synchronized void setScaleLevel(float level) {
        scaleLevel = level;
    }

    public static synchronized void setThrowing(String method) {
        throwingMethod = method;
    }

    /** Loads the native library as the app does, so its natives bind to our classes. */
    public static void loadLibrary(String path) {
        System.load(path);
    }

    /** Reports an earned reward from a thread of the host's own, as an ad SDK's callback would. */
    public static void rewardFromJavaThread() throws InterruptedException {
        Thread reward = new Thread(AppActivity::callCppMethod, "reward callback");
        reward.start();
        reward.join();
    }
}
