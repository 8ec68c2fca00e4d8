<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CropView</name>
    <message>
        <location filename="../CropView.cpp" line="29"/>
        <source>Crop frame: drag to move, wheel or + and - to resize, arrows to nudge</source>
        <translation>Рамка кадра: тащите, чтобы сдвинуть; колесо или + и -, чтобы изменить размер; стрелки, чтобы подвинуть</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <location filename="../EditorWindow.cpp" line="107"/>
        <source>Pelnora Quiz Editor</source>
        <translation>Редактор викторин Пелнора</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="124"/>
        <location filename="../EditorWindow.cpp" line="270"/>
        <source>Add pictures</source>
        <translation>Добавить картинки</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="136"/>
        <source>Make a picture quiz from your own photos</source>
        <translation>Сделайте викторину в картинках из своих фотографий</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="138"/>
        <source>&amp;New quiz</source>
        <translation>&amp;Новая викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="139"/>
        <source>&amp;Open quiz...</source>
        <translation>&amp;Открыть викторину...</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="140"/>
        <location filename="../EditorWindow.cpp" line="256"/>
        <source>New quiz</source>
        <translation>Новая викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="141"/>
        <source>Open quiz</source>
        <translation>Открыть викторину</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="143"/>
        <source>Recent quizzes</source>
        <translation>Недавние викторины</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="149"/>
        <source>Recent quizzes:</source>
        <translation>Недавние викторины:</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="153"/>
        <location filename="../EditorWindow.cpp" line="263"/>
        <source>Open a quiz folder</source>
        <translation>Открыть папку викторины</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="168"/>
        <source>Questions</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="177"/>
        <location filename="../EditorWindow.cpp" line="423"/>
        <source>Move question</source>
        <translation>Переместить вопрос</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="190"/>
        <source>Picture as the child sees it</source>
        <translation>Картинка, какой её увидит ребёнок</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="195"/>
        <location filename="../EditorWindow.cpp" line="203"/>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="209"/>
        <source>Edit answer</source>
        <translation>Изменить ответ</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="219"/>
        <source>Fill the empty language from the other</source>
        <translation>Заполнить пустой язык из другого</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="226"/>
        <source>What the checker found</source>
        <translation>Что нашла проверка</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="245"/>
        <source>&amp;Quiz</source>
        <translation>&amp;Викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="246"/>
        <source>Quiz</source>
        <translation>Викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="260"/>
        <source>Open quiz...</source>
        <translation>Открыть викторину...</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="267"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="268"/>
        <source>Add pictures...</source>
        <translation>Добавить картинки...</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="270"/>
        <source>Pictures (*.jpg *.jpeg *.png *.webp *.gif *.bmp)</source>
        <translation>Картинки (*.jpg *.jpeg *.png *.webp *.gif *.bmp)</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="273"/>
        <location filename="../EditorWindow.cpp" line="489"/>
        <source>Paste picture</source>
        <translation>Вставить картинку</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="274"/>
        <location filename="../EditorWindow.cpp" line="434"/>
        <source>Delete question</source>
        <translation>Удалить вопрос</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="275"/>
        <source>Move up</source>
        <translation>Выше</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="276"/>
        <source>Move down</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="277"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="279"/>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="285"/>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="286"/>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="400"/>
        <source>The game cannot show some of these characters: they show as &quot;?&quot;</source>
        <translation>Некоторые из этих знаков игра показать не может: они будут видны как &quot;?&quot;</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="408"/>
        <source>Move the crop frame</source>
        <translation>Сдвинуть рамку</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="443"/>
        <source>Fill the empty language</source>
        <translation>Заполнить пустой язык</translation>
    </message>
    <message numerus="yes">
        <location filename="../EditorWindow.cpp" line="459"/>
        <source>Adding %n picture(s)...</source>
        <translation>
            <numerusform>Добавляется %n картинка...</numerusform>
            <numerusform>Добавляются %n картинки...</numerusform>
            <numerusform>Добавляются %n картинок...</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="496"/>
        <source>Save the quiz in a folder</source>
        <translation>Сохранить викторину в папке</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="521"/>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="568"/>
        <source>Save the changes to this quiz?</source>
        <translation>Сохранить изменения в викторине?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../EditorWindow.cpp" line="100"/>
        <source>Right answer</source>
        <translation>Верный ответ</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="100"/>
        <source>Wrong answer %1</source>
        <translation>Неверный ответ %1</translation>
    </message>
</context>
</TS>
