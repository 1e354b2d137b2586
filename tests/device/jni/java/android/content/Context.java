package android.content;

public class Context {
    private final String name;

    public Context(String name) {
        this.name = name;
    }

    @Override
    public String toString() {
        return name;
    }
}
